#pragma once
// On a placing point whose things stay where they are put (a towel hung on its rail): the thing
// that has just arrived loses its ArrowBtn, hangs narrower (local scale 0.75, 1, 1), can no
// longer be picked up, and leaves the point while keeping its place in the world.
#include "platform/scene/Component.h"

namespace mh {

class ParticleSystem;
template <class C>
class Fields;

class ClothEffect : public Component {
 public:
  static constexpr const char* kTypeName = "ClothEffect";
  static void describe(Fields<ClothEffect>& f);

  Ref<ParticleSystem> parti;

  void onEnable() override;
  void onDisable() override;

  // The placed event of the point's area: parentX is the point, the arrived thing its child.
  void StartEffect(Transform* parentX);
};

}  // namespace mh
