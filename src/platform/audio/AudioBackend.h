#pragma once
// Where sound goes: the mixer in the window, nowhere in headless runs. The audio system speaks
// to it in voices (one clip sounding once or in a loop); all calls come from the frame thread.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace mh {

class AudioClip;

using VoiceId = std::uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // Starts `clip` from its beginning; false when it cannot sound (logged by the backend).
  // `frame` is the clock's frame number: a voice starts counting time with the next frame.
  virtual bool start(VoiceId id, std::shared_ptr<const AudioClip> clip, float gain, bool loop, long frame) = 0;
  virtual void setGain(VoiceId id, float gain) = 0;
  virtual void setPaused(VoiceId id, bool paused) = 0;
  virtual void stop(VoiceId id) = 0;
  virtual void stopAll() = 0;

  // Once per frame, at its end: moves every voice on by `dt` seconds and appends the voices
  // that have finished (and are forgotten now) to `ended`.
  virtual void advance(float dt, long frame, std::vector<VoiceId>& ended) = 0;

  // Started, not finished and not stopped (a paused voice still sounds, just not now).
  virtual bool isSounding(VoiceId id) const = 0;
  // Seconds into the clip; a loop wraps around.
  virtual double position(VoiceId id) const = 0;
  virtual size_t voiceCount() const = 0;
};

}  // namespace mh
