#pragma once
// Sound for headless runs: nothing is heard, but every voice keeps time on the frame clock so
// "is it still playing" answers as it would in the window.
#include <map>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/VoiceTimeline.h"

namespace mh {

class SilentAudioBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  bool start(VoiceId id, std::shared_ptr<const AudioClip> clip, float gain, bool loop, long frame) override;
  void setGain(VoiceId, float) override {}
  void setPaused(VoiceId id, bool paused) override;
  void stop(VoiceId id) override { voices_.erase(id); }
  void stopAll() override { voices_.clear(); }
  void advance(float dt, long frame, std::vector<VoiceId>& ended) override;
  bool isSounding(VoiceId id) const override { return voices_.contains(id); }
  double position(VoiceId id) const override;
  size_t voiceCount() const override { return voices_.size(); }

 private:
  std::map<VoiceId, VoiceTimeline> voices_;
};

}  // namespace mh
