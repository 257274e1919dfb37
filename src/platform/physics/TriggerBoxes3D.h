#pragma once
// The small 3D trigger test: every pair of a trigger box and another box, one of them on an
// object with a 3D rigid body, is checked once per physics step (there are only a few boxes).
#include <vector>

#include "platform/physics/Collider3D.h"
#include "platform/physics/TriggerPairs.h"

namespace mh {

class TriggerBoxes3D {
 public:
  void add(Collider3D& collider);
  // Pairs the collider was part of end now.
  void remove(Collider3D& collider);
  void step();
  size_t count() const { return colliders_.size(); }

 private:
  std::vector<Collider3D*> colliders_;  // registered while live, in registration order
  TriggerPairs<Collider3D> pairs_;
};

}  // namespace mh
