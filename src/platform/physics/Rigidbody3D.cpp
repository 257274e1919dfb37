#include "platform/physics/Rigidbody3D.h"

#include "platform/scene/ComponentRegistry.h"

namespace mh {

void Rigidbody3D::describe(Fields<Rigidbody3D>& f) {
  // Kept as scene data only; nothing here simulates 3D motion.
  f.field("isKinematic", &Rigidbody3D::isKinematic);
  f.field("useGravity", &Rigidbody3D::useGravity);
}

}  // namespace mh
