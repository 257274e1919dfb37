#pragma once
// A switch that turns something on and off with each tap on its own collider: a set of scene
// objects (a lamp's glow, a hob's red ring), or a set of particle effects with a running sound
// (steam, sparkles), which may also fire a burst on every tap instead.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

class AudioClip;
class AudioSource;
class ParticleSystem;
template <class C>
class Fields;

class SwitcherObject : public Component {
 public:
  static constexpr const char* kTypeName = "SwitcherObject";
  static void describe(Fields<SwitcherObject>& f);

  // Scene data.
  bool isParticleSystemBased = false;
  std::vector<Ref<GameObject>> arrayOfToTurnOn;
  std::vector<Ref<ParticleSystem>> arrayOfParticleSystems;
  bool isParticleLoopBased = true;
  std::shared_ptr<const AudioClip> tappingSound;

  // Run time. touchCount is true while the next tap switches on; the room's save keeps it.
  Ref<AudioSource> audioSourceObject;
  bool touchCount = true;

  void start() override;
  void onPointerDown() override { HandlePress(); }
  void onPointerUp() override { HandleRelease(); }

  // A press on the switch; the state loader also calls it to replay a saved state.
  void HandlePress();
  void HandleRelease();
  // Waits `timer` seconds, then silences the switch's own source.
  Routine TurnOffSoundAfterTime(float timer);

 private:
  void switchObjects();
  void startEffects();
  void stopEffects();
};

}  // namespace mh
