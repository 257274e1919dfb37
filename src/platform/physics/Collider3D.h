#pragma once
// Base of the 3D colliders. They only take part in the small trigger-box test (the washroom's
// dust spots), checked every physics step.
#include "platform/core/Math.h"
#include "platform/physics/ColliderKey.h"
#include "platform/scene/Component.h"

namespace mh {

struct WorldBox3 {
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
  // Touching faces count as overlapping.
  bool overlaps(const WorldBox3& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

class Collider3D : public Component {
 public:
  static constexpr const char* kTypeName = "Collider3D";

  bool isTrigger = false;

  // The axis-aligned world box around the shape.
  virtual WorldBox3 worldBox() const = 0;
  ColliderKey creationKey() const { return {gameObject().serial(), sequence_}; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  unsigned long sequence_ = 0;
};

}  // namespace mh
