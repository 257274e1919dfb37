/*
 * Registers the box's scene fields and turns its size and offset into one four-cornered polygon.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/ColliderFields.h"

namespace mh {

void BoxCollider2D::describe(Fields<BoxCollider2D>& f) {
  describeColliderFields(f);
  f.field("size", &BoxCollider2D::size);
}

std::vector<ColliderPiece> BoxCollider2D::pieces() const {
  // Taking the magnitude keeps the corners counter-clockwise when a size is negative.
  const Vec2 half(std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f);
  ColliderPiece box;
  box.points = {offset + Vec2(-half.x, -half.y), offset + Vec2(half.x, -half.y), offset + Vec2(half.x, half.y),
                offset + Vec2(-half.x, half.y)};
  return {box};
}

}  // namespace mh
