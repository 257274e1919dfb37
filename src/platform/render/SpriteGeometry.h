#pragma once
// The triangles of one sprite in a rectangle: simple (one quad), sliced (nine-patch: corners
// keep their size, edges and middle stretch) or filled from one side. Shared by the world's
// sprite renderers and the UI's images.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace mh {

class Sprite;

struct SpriteQuad {
  // The rectangle in the local space of `toTarget`.
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  bool sliced = false;
  // Local units per sprite pixel, to size the nine-patch border.
  float unitsPerPixel = 0.01f;
  // Horizontal fill 0..1, from the left (or from the right).
  float fillAmount = 1.0f;
  bool fillFromRight = false;
  Color color{};
};

// Appends the sprite's triangles, each corner taken through `toTarget`. A null sprite draws a
// plain coloured rectangle.
void appendSprite(DrawList& list, const DrawSortKey& key, const Sprite* sprite, const Mat4& toTarget,
                  const SpriteQuad& quad);

}  // namespace mh
