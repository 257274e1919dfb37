#pragma once
// Base of the 2D colliders.
#include "platform/scene/Component.h"

namespace mh {

class Collider2D : public Component {
 public:
  static constexpr const char* kTypeName = "Collider2D";
  bool isTrigger = false;
};

}  // namespace mh
