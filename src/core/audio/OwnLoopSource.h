#pragma once
// The looping audio source an object or an area adds to itself for its placed sounds: silent
// until a clip is set, looping, at the given volume.
#include "platform/scene/Ref.h"

namespace mh {

class AudioSource;
class GameObject;

Ref<AudioSource> addOwnLoopSource(GameObject& object, float volume);

}  // namespace mh
