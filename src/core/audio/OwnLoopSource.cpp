/*
 * Each call adds another source without looking for an existing one, so a caller should keep the
 * returned Ref for reuse.
 */
#include "core/audio/OwnLoopSource.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace mh {

Ref<AudioSource> addOwnLoopSource(GameObject& object, float volume) {
  AudioSource& source = object.addComponent<AudioSource>();
  source.playOnAwake = false;
  source.loop = true;
  source.volume = volume;
  return source.ref<AudioSource>();
}

}  // namespace mh
