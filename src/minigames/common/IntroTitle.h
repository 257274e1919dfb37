#pragma once
// The title every mini-game pops in and out before play: the scene object "Text" springs up to
// full size (out-elastic, amplitude 0.5, period 0.5, over a second), stays a second and shrinks
// away (in-elastic, the same amplitude and period, over a second); then the game's controls
// appear. The title is a picture, so no child needs to read it; an AudioSource on "Text" sounds
// as it arrives.
#include <functional>

namespace mh {

class World;

class IntroTitle {
 public:
  static constexpr const char* kObjectName = "Text";
  static constexpr float kGrowSeconds = 1.0f;
  static constexpr float kShownSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 1.0f;
  static constexpr float kAmplitude = 0.5f;
  static constexpr float kPeriod = 0.5f;

  // Plays the title; `whenGone` runs once it has shrunk away, or at once when the scene has no
  // "Text" (so a game never stays locked behind a missing title).
  static void play(World& world, std::function<void()> whenGone);
};

}  // namespace mh
