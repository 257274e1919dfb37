/*
 * Keeps one timeline per voice and moves them all on in advance(), which drops those that reach
 * their end and reports their ids to the caller.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace mh {

bool SilentAudioBackend::start(VoiceId id, std::shared_ptr<const AudioClip> clip, float, bool loop, long frame) {
  if (!clip) return false;
  voices_.insert_or_assign(id, VoiceTimeline(clip->lengthSeconds(), loop, frame));
  return true;
}

void SilentAudioBackend::setPaused(VoiceId id, bool paused) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.setPaused(paused);
}

void SilentAudioBackend::advance(float dt, long frame, std::vector<VoiceId>& ended) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    it->second.advance(dt, frame);
    // Checked even when the timeline did not move, so a clip of zero length ends at the first
    // advance, paused or not. A looping voice stays until stopped.
    if (it->second.reachedEnd()) {
      ended.push_back(it->first);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

double SilentAudioBackend::position(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? 0.0 : it->second.position();
}

}  // namespace mh
