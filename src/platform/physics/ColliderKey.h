#pragma once
// Where a collider stands in creation order: its object's serial, then its place among the
// colliders of that object. Queries and trigger callbacks are ordered by it.
#include <compare>

namespace mh {

struct ColliderKey {
  unsigned long objectSerial = 0;
  unsigned long sequence = 0;  // grows as colliders wake, so it follows component order
  friend auto operator<=>(const ColliderKey&, const ColliderKey&) = default;
};

// The next sequence number for a waking collider (2D and 3D share it).
unsigned long nextColliderSequence();

}  // namespace mh
