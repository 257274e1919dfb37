#pragma once
// How far a voice has played, counted on the frame clock: the silent backend ends voices by
// it, and the mixer, which cannot say where a channel is, reports positions from it.

namespace mh {

class VoiceTimeline {
 public:
  VoiceTimeline(double length, bool loop, long startFrame);

  // One frame of `dt` seconds; the frame the voice started in does not count, as the sound
  // is only heard from the next mix on.
  void advance(double dt, long frame);
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  bool loops() const { return loop_; }
  double played() const { return played_; }
  // Seconds into the clip: wrapped for a loop, at most the length otherwise.
  double position() const;
  bool reachedEnd() const;

 private:
  double length_;
  bool loop_;
  long startFrame_;
  bool paused_ = false;
  double played_ = 0;
};

}  // namespace mh
