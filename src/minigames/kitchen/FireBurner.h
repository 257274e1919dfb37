#pragma once
// The stove's fire area ("FireArea"): wood put in makes the fire burn (its particles) and crackle
// (the audio source of "FireP").
#include "minigames/kitchen/PlacedReaction.h"

namespace mh {

class ParticleSystem;
template <class C>
class Fields;

class FireBurner : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "FireBurner";
  static void describe(Fields<FireBurner>& f);

  static constexpr const char* kSoundName = "FireP";

  Ref<ParticleSystem> parti;

  void StartEffect(Transform* parentX) override;
};

}  // namespace mh
