/*
 * Swaps the background music for the speaker's song and back as the speaker is pressed. start
 * keeps refs to the song and the note emitters, onPointerDown flips SoundStp and calls switchOn or
 * switchOff, and update stops the notes whenever the song is silent. pausedBackground_ ties
 * switchOn to onDisable, which resumes music this speaker left paused.
 */
#include "minigames/gaming_room/SpeakerSound.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void SpeakerSound::describe(Fields<SpeakerSound>& f) { f.state("SoundStp", &SpeakerSound::SoundStp); }

AudioSource* SpeakerSound::sourceOf(const char* objectName) const {
  GameObject* o = world().find(objectName);
  return o ? o->getComponent<AudioSource>() : nullptr;
}

void SpeakerSound::start() {
  if (AudioSource* own = sourceOf(kOwnMusic)) ownMusic_ = own->ref<AudioSource>();
  const char* const names[] = {kNotes1, kNotes2};
  for (int i = 0; i < 2; ++i)
    if (GameObject* o = world().find(names[i]))
      if (ParticleSystem* notes = o->getComponent<ParticleSystem>()) notes_[i] = notes->ref<ParticleSystem>();
}

void SpeakerSound::playNotes(bool play) {
  for (const Ref<ParticleSystem>& notes : notes_) {
    if (!notes) continue;
    if (play) notes->play();
    else notes->stop();
  }
}

void SpeakerSound::onPointerDown() {
  if (!gameObject().compareTag(kTag)) return;
  hold_.take();
  SoundStp = SoundStp == 1 ? 0 : SoundStp + 1;
  AudioSource* background = sourceOf(kBackgroundMusic);
  const bool backgroundPlaying = background && background->isPlaying();
  // switchOn uses the pointer unchecked, which holds because backgroundPlaying implies a non-null
  // source.
  if (SoundStp == 1 && backgroundPlaying) switchOn(background);
  // When the song has run out by itself, SoundStp is still 1 and the background still paused; the
  // next press takes 1 to 0 and resumes it.
  if (SoundStp == 0 && !backgroundPlaying) switchOff(background);
}

void SpeakerSound::switchOn(AudioSource* background) {
  playNotes(true);
  if (ownMusic_) ownMusic_->play();
  background->pause();
  pausedBackground_ = true;
}

void SpeakerSound::switchOff(AudioSource* background) {
  if (ownMusic_) ownMusic_->stop();
  if (background) background->play();
  pausedBackground_ = false;
  playNotes(false);
}

void SpeakerSound::onPointerUp() { hold_.giveBack(); }

void SpeakerSound::update() {
  // The notes belong to the speaker's song: once it has ended, so have they.
  if (!ownMusic_ || !ownMusic_->isPlaying()) playNotes(false);
}

void SpeakerSound::onDisable() {
  hold_.giveBack();
  if (!pausedBackground_) return;
  pausedBackground_ = false;
  // The isPaused test leaves alone music that was restarted or stopped elsewhere in the meantime.
  if (AudioSource* background = sourceOf(kBackgroundMusic); background && background->isPaused()) background->play();
}

}  // namespace mh
