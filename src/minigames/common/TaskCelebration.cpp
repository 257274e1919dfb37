#include "minigames/common/TaskCelebration.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Random.h"

namespace mh {
namespace {

GameObject* findPart(World& world, const std::string& name) {
  GameObject* part = world.find(name);
  if (!part) Log::info("The celebration has no " + name + " in this scene");
  return part;
}

// A burst may be made of several emitters (confetti of three colours): the object's own and
// those below it all start, as one effect.
void playBurst(World& world, const std::string& name) {
  if (GameObject* burst = findPart(world, name))
    for (ParticleSystem* emitter : burst->getComponentsInChildren<ParticleSystem>()) emitter->play();
}

void playSound(World& world, const std::string& name) {
  if (GameObject* sound = findPart(world, name))
    if (AudioSource* source = sound->getComponent<AudioSource>()) source->play();
}

}  // namespace

std::string TaskCelebration::nameOf(const char* family, int number) { return family + std::to_string(number); }

void TaskCelebration::play(World& world) {
  // Three draws, each its own, so any burst may come with any cheer and any jingle.
  const int burst = Random::range(1, kBursts + 1);
  const int cheer = Random::range(1, kCheers + 1);
  const int jingle = Random::range(1, kJingles + 1);
  playBurst(world, nameOf("TaskP", burst));
  playSound(world, nameOf("Front", cheer));
  playSound(world, nameOf("Task", jingle));
}

}  // namespace mh
