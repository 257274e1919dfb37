#pragma once
// Base of the kitchen's reactions to a thing put down: a component on a placing region that,
// while enabled, hears the region's placed event and runs its StartEffect with the point that
// has just received the thing (the thing is the point's child 0).
#include "platform/scene/Component.h"

namespace mh {

class PlacingObjectData;

class PlacedReaction : public Component {
 public:
  void onEnable() override;
  void onDisable() override;

  // The reaction to an arrival on `parentX`.
  virtual void StartEffect(Transform* parentX) = 0;

 private:
  void placed(Transform* parentX);

  // The region listened to, so the same one is left when disabled.
  Ref<PlacingObjectData> region_;
};

}  // namespace mh
