/*
 * Turns a sprite's pivot, size and flips into a local rectangle and a matrix for appendSprite().
 * The size is settled in drawnSize(), which both the bounds and the drawing reach through
 * localMin() and localMax(), so the two agree on it.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void SpriteRenderer::describe(Fields<SpriteRenderer>& f) {
  f.field("sprite", &SpriteRenderer::sprite);
  f.field("color", &SpriteRenderer::tint);
  f.field("flipX", &SpriteRenderer::flipX);
  f.field("flipY", &SpriteRenderer::flipY);
  f.field("drawMode", &SpriteRenderer::drawMode);
  f.field("size", &SpriteRenderer::size);
}

Vec2 SpriteRenderer::drawnSize() const {
  if (!sprite) return {0, 0};
  if (drawMode == SpriteDrawMode::Sliced && size != Vec2(0)) return size;
  return sprite->worldSize();
}

// The pivot lies at the local origin: a sprite 2 units wide with pivot x 0.25 spans -0.5 to 1.5.
Vec2 SpriteRenderer::localMin() const { return sprite ? -sprite->pivot() * drawnSize() : Vec2(0); }
Vec2 SpriteRenderer::localMax() const { return sprite ? (Vec2(1) - sprite->pivot()) * drawnSize() : Vec2(0); }

Mat4 SpriteRenderer::flippedLocalToWorld() const {
  const Mat4& m = transform().localToWorld();
  if (!flipX && !flipY) return m;
  // Flips mirror about the pivot.
  return m * glm::scale(Mat4(1.0f), Vec3(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f));
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Renderer::bounds();
  const Mat4& m = transform().localToWorld();
  const Vec2 lo = localMin(), hi = localMax();
  Vec3 mn(0), mx(0);
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of `i` picks the x side and bit 1 the y side. All four corners are needed, since under
    // a rotation any of them may be the outermost.
    const Vec3 p = Vec3(m * Vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, 0.0f, 1.0f));
    // The first corner seeds the box; starting from zero would stretch it to the world origin.
    mn = i == 0 ? p : glm::min(mn, p);
    mx = i == 0 ? p : glm::max(mx, p);
  }
  return Bounds{(mn + mx) * 0.5f, mx - mn};
}

void SpriteRenderer::collectDraw(DrawList& list) const {
  if (!sprite || tint.a <= 0.0f) return;
  SpriteQuad quad;
  quad.min = localMin();
  quad.max = localMax();
  quad.sliced = drawMode == SpriteDrawMode::Sliced;
  quad.unitsPerPixel = 1.0f / sprite->pixelsPerUnit();
  quad.color = tint;
  appendSprite(list, drawKey(), sprite.get(), flippedLocalToWorld(), quad);
}

}  // namespace mh
