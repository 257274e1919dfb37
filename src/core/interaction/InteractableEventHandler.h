#pragma once
// A held object's reaction: it tilts to a set angle, sparkles and loops a sound while the drag
// controller holds it, and tilts back when it is let go.
#include <memory>

#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace mh {

class AudioClip;
class ParticleSystem;
template <class C>
class Fields;

class InteractableEventHandler : public Component {
 public:
  static constexpr const char* kTypeName = "InteractableEventHandler";
  static void describe(Fields<InteractableEventHandler>& f);

  float rotationAngle = 0;
  float initialAngle = 0;
  Ref<ParticleSystem> grainPS;
  std::shared_ptr<const AudioClip> soundToPlay;

  void onEnable() override;
  void onDisable() override;
  void start() override;

  void StartEffect();
  void EndEffect();

 private:
  // Only one tilt at a time: a tilt still turning when the other begins would otherwise keep
  // writing the rotation after it, and a quick tap would leave the object tilted.
  void tiltTo(float angle, float seconds);
  TweenHandle tilt_;
};

}  // namespace mh
