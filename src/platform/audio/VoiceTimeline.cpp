#include "platform/audio/VoiceTimeline.h"

#include <algorithm>
#include <cmath>

namespace mh {

namespace {
// Frames of 1/60 s add up to a clip's length only within rounding.
constexpr double kEndTolerance = 1e-6;
}  // namespace

VoiceTimeline::VoiceTimeline(double length, bool loop, long startFrame)
    : length_(std::max(length, 0.0)), loop_(loop), startFrame_(startFrame) {}

void VoiceTimeline::advance(double dt, long frame) {
  if (paused_ || frame <= startFrame_) return;
  played_ += dt;
}

double VoiceTimeline::position() const {
  if (loop_) return length_ > 0 ? std::fmod(played_, length_) : 0.0;
  return std::min(played_, length_);
}

bool VoiceTimeline::reachedEnd() const { return !loop_ && played_ + kEndTolerance >= length_; }

}  // namespace mh
