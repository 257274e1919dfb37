#pragma once
// A UI label: text in one of the bundled fonts (assets/fonts/NAME.ttf), wrapped at word
// boundaries to its rectangle's width and placed by its alignment.
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace mh {

class TextureSource;

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  static constexpr const char* kTypeName = "Text";
  static constexpr const char* kDefaultFont = "Andika-Bold";
  static void describe(Fields<Text>& f);

  Text();

  std::string text;
  std::string font = kDefaultFont;
  int fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;

  void collectUi(DrawList& list, const DrawSortKey& key) const override;

  // The lines as laid out for a width (0: no wrapping) and their size in canvas pixels; empty
  // when the font is missing.
  struct Layout {
    std::string lines;
    Vec2 size{0, 0};
    bool ok = false;
  };
  Layout layout(float width) const;

 private:
  // The last layout and its texture, kept while nothing that shapes them changes.
  struct Cached {
    std::string text, font;
    int fontSize = 0;
    float width = -1;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Layout layout;
    std::shared_ptr<const TextureSource> texture;
  };
  mutable Cached cached_;
};

}  // namespace mh
