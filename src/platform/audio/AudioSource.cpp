/*
 * Plays one main voice and a list of one-shots through the AudioSystem, holding only their ids; 0
 * in main_ means no voice. Enabling registers the source and may start its clip, and disabling
 * silences everything before it leaves. followSettings forgets voices that have ended and passes
 * the current volume and mute on to the rest.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void AudioSource::describe(Fields<AudioSource>& f) {
  f.field("clip", &AudioSource::clip);
  f.field("volume", &AudioSource::volume);
  f.field("loop", &AudioSource::loop);
  f.field("playOnAwake", &AudioSource::playOnAwake);
  f.field("mute", &AudioSource::mute);
  f.method("Play", &AudioSource::play);
  f.method("Pause", &AudioSource::pause);
  f.method("UnPause", &AudioSource::unPause);
  f.method("Stop", &AudioSource::stop);
}

AudioSystem& AudioSource::audio() const { return world().service<AudioSystem>(); }

// Muting sets the gain to 0 but leaves the voices running. The product is capped: volume 0.8 at
// scale 2 gives 1.
float AudioSource::gainFor(float volumeScale) const {
  if (mute) return 0.0f;
  return std::clamp(volume * std::max(volumeScale, 0.0f), 0.0f, 1.0f);
}

bool AudioSource::canSound(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::warn(std::string("audio source on \"") + gameObject().name() + "\": cannot " + what +
            " while the source is disabled or its object inactive");
  return false;
}

void AudioSource::play() {
  if (!canSound("play")) return;
  AudioSystem& a = audio();
  // A paused clip goes on from where it was instead of starting over.
  if (paused_ && a.isSounding(main_)) {
    unPause();
    return;
  }
  // Stopped before main_ is overwritten, or the old voice would sound on with no id left to reach
  // it.
  a.stop(main_);
  main_ = a.play(clip, gainFor(1.0f), loop);
  if (paused_) unPause();  // the one-shots paused with the clip go on too
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!canSound("play a one-shot")) return;
  if (!oneShot) {
    Log::warn("audio source on \"" + gameObject().name() + "\": a one-shot was asked for without a clip");
    return;
  }
  // An id of 0 means nothing started, so nothing is kept. The scale is stored for followSettings
  // to recompute the gain.
  if (const VoiceId voice = audio().play(std::move(oneShot), gainFor(volumeScale), false))
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::pause() {
  if (paused_) return;
  AudioSystem& a = audio();
  paused_ = true;
  a.setPaused(main_, true);
  for (const OneShot& s : oneShots_) a.setPaused(s.voice, true);
}

void AudioSource::unPause() {
  if (!paused_) return;
  AudioSystem& a = audio();
  paused_ = false;
  a.setPaused(main_, false);
  for (const OneShot& s : oneShots_) a.setPaused(s.voice, false);
}

void AudioSource::stop() {
  AudioSystem& a = audio();
  a.stop(main_);
  for (const OneShot& s : oneShots_) a.stop(s.voice);
  main_ = 0;
  oneShots_.clear();
  paused_ = false;
}

// One-shots do not count here, only the main clip.
bool AudioSource::isPlaying() const { return !paused_ && audio().isSounding(main_); }

float AudioSource::time() const { return float(audio().position(main_)); }

void AudioSource::onEnable() {
  audio().add(*this);
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  // This also clears paused_, so enabling the source again starts afresh.
  stop();
  audio().remove(*this);
}

void AudioSource::followSettings(AudioSystem& a) {
  if (!a.isSounding(main_)) main_ = 0;
  std::erase_if(oneShots_, [&](const OneShot& s) { return !a.isSounding(s.voice); });
  // With no voice left to resume, a lingering pause would make the next pause() return early.
  if (main_ == 0 && oneShots_.empty()) paused_ = false;
  a.setGain(main_, gainFor(1.0f));
  for (const OneShot& s : oneShots_) a.setGain(s.voice, gainFor(s.volumeScale));
}

}  // namespace mh
