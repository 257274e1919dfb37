#pragma once
// A sound on a scene object: its own clip, played, paused and stopped like a music player, plus
// one-shots laid on top (taps, placed sounds) that share the source's volume. Hiding the object
// or disabling the source stops everything it sounds; enabling it again replays the clip when
// playOnAwake is set.
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"

namespace mh {

class AudioClip;
class AudioSystem;
template <class C>
class Fields;

class AudioSource : public Component {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  static void describe(Fields<AudioSource>& f);

  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;  // 0 to 1, linear
  bool loop = false;    // taken when the clip starts
  bool playOnAwake = true;
  bool mute = false;

  // Starts the clip from its beginning (a paused clip resumes instead).
  void play();
  // Sounds `oneShot` once on top of whatever plays, at volume × volumeScale.
  void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  // Pauses and resumes the clip and the one-shots, keeping their places.
  void pause();
  void unPause();
  // Silences the clip and the one-shots.
  void stop();

  // The source's own clip is sounding: not paused, not stopped, not at the end of a clip that
  // does not loop. One-shots do not count.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the clip (0 when it is not sounding).
  float time() const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  // Once a frame: forgets voices that ended and passes on changes of volume and mute.
  void followSettings(AudioSystem& audio);
  float gainFor(float volumeScale) const;
  bool canSound(const char* what) const;
  AudioSystem& audio() const;

  VoiceId main_ = 0;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
};

}  // namespace mh
