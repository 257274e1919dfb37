#pragma once
// The gaming room's speaker: a press switches it on, and the room's background music gives way
// to the speaker's own song with music notes rising from it; the next press switches it off and
// the background music comes back. The notes end when the speaker's song does.
#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

class AudioSource;
class ParticleSystem;
template <class C>
class Fields;

class SpeakerSound : public Component {
 public:
  static constexpr const char* kTypeName = "SpeakerSound";
  static void describe(Fields<SpeakerSound>& f);

  static constexpr const char* kTag = "Speaker";
  // The background music that is kept across scenes, the speaker's own song and its notes.
  static constexpr const char* kBackgroundMusic = "BgSound";
  static constexpr const char* kOwnMusic = "music in speaker";
  static constexpr const char* kNotes1 = "SP1";
  static constexpr const char* kNotes2 = "SP2";

  // Run time: 0 off, 1 on.
  int SoundStp = 0;

  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void update() override;
  void onDisable() override;

 private:
  void switchOn(AudioSource* background);
  void switchOff(AudioSource* background);
  AudioSource* sourceOf(const char* objectName) const;
  void playNotes(bool play);

  // The speaker's own song and notes, found once: the check every frame needs them.
  Ref<AudioSource> ownMusic_;
  Ref<ParticleSystem> notes_[2];
  // Whether this speaker paused the background music and has not started it again, so leaving
  // the room gives it back instead of keeping every later scene silent.
  bool pausedBackground_ = false;
  CameraHold hold_;
};

}  // namespace mh
