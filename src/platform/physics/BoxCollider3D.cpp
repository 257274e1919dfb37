/*
 * Registers the box's scene fields and computes its axis-aligned world box.
 */
#include "platform/physics/BoxCollider3D.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace mh {

void BoxCollider3D::describe(Fields<BoxCollider3D>& f) {
  f.field("center", &BoxCollider3D::center);
  f.field("size", &BoxCollider3D::size);
  // A pointer to an inherited member has the base's type, so it is cast to match this class.
  f.field("isTrigger", static_cast<bool BoxCollider3D::*>(&Collider3D::isTrigger));
}

WorldBox3 BoxCollider3D::worldBox() const {
  // The box around the eight corners, so a turned box is covered too.
  const Mat4& world = transform().localToWorld();
  const Vec3 half = glm::abs(size) * 0.5f;
  // Starts inside out, so the first corner sets both ends.
  WorldBox3 box{Vec3(INFINITY), Vec3(-INFINITY)};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 choose the sides in x, y and z: corner 5 is +x, -y, +z.
    const Vec3 local = center + Vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                     (corner & 4) ? half.z : -half.z);
    const Vec3 p = Vec3(world * Vec4(local, 1.0f));
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

}  // namespace mh
