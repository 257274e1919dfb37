/*
 * Plays effects and one loop through two separate sources, so neither cuts off the other. Callers
 * reach it through the static instance, which is empty until awake has run.
 */
#include "core/audio/SoundManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void SoundManager::describe(Fields<SoundManager>& f) {
  f.field("effectSource", &SoundManager::effectSource);
  f.field("loopSource", &SoundManager::loopSource);
  f.field("buttonClick", &SoundManager::buttonClick);
  f.classWide("instance", &SoundManager::instance);
}

void SoundManager::awake() { instance = ref<SoundManager>(); }

void SoundManager::PlayEffect(const std::shared_ptr<const AudioClip>& x) {
  if (!x || !effectSource) return;
  effectSource->playOneShot(x);
}

void SoundManager::PlayLoop(const std::shared_ptr<const AudioClip>& x) {
  if (!x || !loopSource) return;
  // The same clip gets no special case: asking for it again stops it and starts it anew.
  loopSource->stop();
  loopSource->clip = x;
  loopSource->play();
}

void SoundManager::StopLoop() {
  if (!loopSource) return;
  loopSource->stop();
  // Letting go of the clip also drops this source's share in its ownership.
  loopSource->clip.reset();
}

}  // namespace mh
