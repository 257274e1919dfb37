#pragma once
// A headless sound backend that also notes every clip started, by resource path, so a test can
// hear which sounds a press made and in what order.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"

namespace mh {
class World;
}

namespace mh::test {

class SoundRecorder : public AudioBackend {
 public:
  // Puts a recorder under the world's audio; the audio system owns it.
  static SoundRecorder& install(World& world);

  std::vector<std::string> started;
  int count(std::string_view path) const;

  std::string_view name() const override { return "recorder"; }
  bool start(VoiceId id, std::shared_ptr<const AudioClip> clip, float gain, bool loop, long frame) override;
  void setGain(VoiceId id, float gain) override { silent_.setGain(id, gain); }
  void setPaused(VoiceId id, bool paused) override { silent_.setPaused(id, paused); }
  void stop(VoiceId id) override { silent_.stop(id); }
  void stopAll() override { silent_.stopAll(); }
  void advance(float dt, long frame, std::vector<VoiceId>& ended) override { silent_.advance(dt, frame, ended); }
  bool isSounding(VoiceId id) const override { return silent_.isSounding(id); }
  double position(VoiceId id) const override { return silent_.position(id); }
  size_t voiceCount() const override { return silent_.voiceCount(); }

 private:
  SilentAudioBackend silent_;
};

}  // namespace mh::test
