/*
 * Notes each clip's path, then passes the call to a silent backend that does the voice
 * bookkeeping.
 */
#include "support/SoundRecorder.h"

#include <algorithm>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace mh::test {

SoundRecorder& SoundRecorder::install(World& world) {
  auto recorder = std::make_unique<SoundRecorder>();
  // The reference stays valid after the move, because only ownership of the heap object changes
  // hands.
  SoundRecorder& kept = *recorder;
  world.service<AudioSystem>().useBackend(std::move(recorder));
  return kept;
}

int SoundRecorder::count(std::string_view path) const {
  return static_cast<int>(std::count(started.begin(), started.end(), path));
}

bool SoundRecorder::start(VoiceId id, std::shared_ptr<const AudioClip> clip, float gain, bool loop, long frame) {
  // The path must be read before the next line moves the clip away.
  if (clip) started.push_back(clip->path());
  return silent_.start(id, std::move(clip), gain, loop, frame);
}

}  // namespace mh::test
