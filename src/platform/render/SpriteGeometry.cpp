/*
 * Lays out a sprite's triangles in local space, takes each corner through the target matrix and
 * appends them to the draw list. A sliced sprite with a border becomes a 4 by 4 grid of shared
 * vertices, anything else one quad cut down by the fill. The sliced path returns before the fill
 * is read, so a fill has no effect on it.
 */
#include "platform/render/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/TextureSource.h"

namespace mh {

namespace {

// The resulting z and w are dropped, so `m` must be affine: there is no perspective divide.
Vec2 through(const Mat4& m, float x, float y) {
  const Vec4 p = m * Vec4(x, y, 0.0f, 1.0f);
  return {p.x, p.y};
}

// Border lengths that fit the rectangle: when both borders of an axis are longer than the side,
// they shrink together.
void fitBorders(float side, float& a, float& b) {
  // Borders of 30 and 10 on a side of 20 give k = 0.5, so 15 and 5: the inner grid lines meet
  // instead of crossing.
  if (a + b > side && a + b > 0) {
    const float k = side / (a + b);
    a *= k;
    b *= k;
  }
}

void appendSliced(DrawList& list, const DrawSortKey& key, const Sprite& sprite, const Mat4& toTarget,
                  const SpriteQuad& q) {
  const Vec4 border = sprite.border();
  const Vec2 px = sprite.pixelSize();
  float left = border.x * q.unitsPerPixel, right = border.z * q.unitsPerPixel;
  float bottom = border.y * q.unitsPerPixel, top = border.w * q.unitsPerPixel;
  fitBorders(q.max.x - q.min.x, left, right);
  fitBorders(q.max.y - q.min.y, bottom, top);
  const std::array<float, 4> xs{q.min.x, q.min.x + left, q.max.x - right, q.max.x};
  const std::array<float, 4> ys{q.min.y, q.min.y + bottom, q.max.y - top, q.max.y};
  // Taken from the unshrunk border, so a corner squeezed by fitBorders() still shows its whole
  // part of the picture.
  const std::array<float, 4> us{0.0f, border.x / px.x, 1.0f - border.z / px.x, 1.0f};
  // v runs down the image, y up the rectangle.
  const std::array<float, 4> vs{1.0f, 1.0f - border.y / px.y, border.w / px.y, 0.0f};
  std::array<DrawVertex, 16> vertices;
  for (size_t row = 0; row < 4; ++row)
    for (size_t col = 0; col < 4; ++col)
      vertices[row * 4 + col] = {through(toTarget, xs[col], ys[row]), {us[col], vs[row]}, q.color};
  std::array<std::uint32_t, 54> indices;
  size_t n = 0;
  for (std::uint32_t row = 0; row < 3; ++row)
    for (std::uint32_t col = 0; col < 3; ++col) {
      // Corners run bottom-left, bottom-right, top-right, top-left. The first cell is 0, 1, 5, 4,
      // giving triangles 0 1 5 and 0 5 4; nine cells of six indices fill the 54.
      const std::uint32_t a = row * 4 + col, b = a + 1, c = a + 5, d = a + 4;
      for (std::uint32_t i : {a, b, c, a, c, d}) indices[n++] = i;
    }
  list.add(key, sprite.texture(), vertices, indices);
}

}  // namespace

void appendSprite(DrawList& list, const DrawSortKey& key, const Sprite* sprite, const Mat4& toTarget,
                  const SpriteQuad& q) {
  if (q.sliced && sprite && sprite->border() != Vec4(0)) {
    appendSliced(list, key, *sprite, toTarget, q);
    return;
  }
  const float fill = std::clamp(q.fillAmount, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  float x0 = q.min.x, x1 = q.max.x, u0 = 0.0f, u1 = 1.0f;
  // Rectangle and texture are cut by the same share, so the picture is uncovered, not squeezed.
  // For x from 0 to 10 and a fill of 0.25, the left gives x 0 to 2.5 with u 0 to 0.25, the right x
  // 7.5 to 10 with u 0.75 to 1.
  if (fill < 1.0f) {
    if (q.fillFromRight) {
      x0 = q.max.x - (q.max.x - q.min.x) * fill;
      u0 = 1.0f - fill;
    } else {
      x1 = q.min.x + (q.max.x - q.min.x) * fill;
      u1 = fill;
    }
  }
  const Vec2 corners[4] = {through(toTarget, x0, q.min.y), through(toTarget, x1, q.min.y),
                           through(toTarget, x1, q.max.y), through(toTarget, x0, q.max.y)};
  const Vec2 uvs[4] = {{u0, 1.0f}, {u1, 1.0f}, {u1, 0.0f}, {u0, 0.0f}};
  list.addQuad(key, sprite ? sprite->texture() : nullptr, corners, uvs, q.color);
}

}  // namespace mh
