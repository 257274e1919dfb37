#pragma once
// A UI picture: a sprite (or a plain colour) in its rectangle, simple, sliced (nine-patch) or
// filled horizontally by a fill amount (progress bars).
#include <memory>

#include "platform/ui/Graphic.h"

namespace mh {

class Sprite;

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillOrigin { Left = 0, Right = 1 };

class Image : public Graphic {
 public:
  static constexpr const char* kTypeName = "Image";
  static void describe(Fields<Image>& f);

  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillOrigin fillOrigin = FillOrigin::Left;

  // 0..1; kept within that range.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  void collectUi(DrawList& list, const DrawSortKey& key) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace mh
