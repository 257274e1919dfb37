#pragma once
// Marks an object (and the 3D colliders below it) as moving, so its boxes get trigger calls
// from the trigger boxes they meet. There is no 3D simulation.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class Rigidbody3D : public Component {
 public:
  static constexpr const char* kTypeName = "Rigidbody3D";
  static void describe(Fields<Rigidbody3D>& f);

  bool isKinematic = true;
  bool useGravity = false;
};

}  // namespace mh
