#pragma once
// Draws one sprite through its object's full world matrix (so a door turned about y narrows),
// tinted by its colour, simple or sliced to a size.
#include <memory>

#include "platform/render/Renderer.h"

namespace mh {

class Sprite;

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

class SpriteRenderer : public Renderer {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  static void describe(Fields<SpriteRenderer>& f);

  std::shared_ptr<const Sprite> sprite;
  Color tint{};
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // World size of a sliced sprite (zero: the sprite's own size).
  Vec2 size{0, 0};

  Color color() const override { return tint; }
  void setColor(Color c) override { tint = c; }
  Bounds bounds() const override;
  const char* rendererType() const override { return kTypeName; }
  void collectDraw(DrawList& list) const override;

  // The drawn rectangle around the pivot, in the object's local units (before flips).
  Vec2 localMin() const;
  Vec2 localMax() const;

 private:
  Vec2 drawnSize() const;
  Mat4 flippedLocalToWorld() const;
};

}  // namespace mh
