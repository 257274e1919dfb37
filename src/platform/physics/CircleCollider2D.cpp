/*
 * Registers the circle's scene fields and describes it as one round piece before scaling, with a
 * negative radius taken as positive.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/physics/ColliderFields.h"

namespace mh {

void CircleCollider2D::describe(Fields<CircleCollider2D>& f) {
  describeColliderFields(f);
  f.field("radius", &CircleCollider2D::radius);
}

std::vector<ColliderPiece> CircleCollider2D::pieces() const {
  ColliderPiece circle;
  circle.isCircle = true;
  circle.center = offset;
  circle.radius = std::abs(radius);
  return {circle};
}

}  // namespace mh
