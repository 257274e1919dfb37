#pragma once
// The world's sound: every audio source's voices go through here to one backend, which the app
// hands in (the mixer in the window, the silent one headless); silent until then. Reached with
// world.service<AudioSystem>().
//
//   auto& audio = world.service<AudioSystem>();
//   audio.useBackend(openMixerBackend({}, error));   // see MixerBackend.h
//   audio.setMuted(options.mute);
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/WorldService.h"

namespace mh {

class AudioSource;

class AudioSystem final : public WorldService {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Sound goes to `backend` from now on (none: nothing changes). Call it before the first scene
  // loads: voices sounding on the old backend are stopped.
  void useBackend(std::unique_ptr<AudioBackend> backend);
  // The silent backend, which keeps time on the frame clock.
  void useSilent();
  std::string_view backendName() const { return backend_->name(); }

  // Silences everything (the --mute option) while voices go on keeping time.
  void setMuted(bool muted);
  bool muted() const { return muted_; }

  // Voices, for audio sources. play() returns 0 when the clip cannot sound.
  VoiceId play(std::shared_ptr<const AudioClip> clip, float gain, bool loop);
  void setGain(VoiceId id, float gain);
  void setPaused(VoiceId id, bool paused);
  void stop(VoiceId id);
  bool isSounding(VoiceId id) const { return id != 0 && backend_->isSounding(id); }
  double position(VoiceId id) const { return id != 0 ? backend_->position(id) : 0.0; }
  size_t voiceCount() const { return backend_->voiceCount(); }

  void onFrame(World& world, FramePhase phase, float dt) override;

 private:
  friend class AudioSource;
  void add(AudioSource& source);
  void remove(AudioSource& source);
  float heard(float gain) const { return muted_ ? 0.0f : gain; }

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<VoiceId, float> gains_;  // as asked for, before the global mute
  std::vector<AudioSource*> sources_;  // enabled sources; each removes itself when disabled
  std::vector<VoiceId> ended_;
  VoiceId nextVoice_ = 1;
  bool muted_ = false;
};

}  // namespace mh
