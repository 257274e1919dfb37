/*
 * Compares the easing curves with a table of known values and checks the end points of the whole
 * family. Each row feeds one call of Easing::evaluate, and its name labels a failure. The elastic
 * rows carry their own amplitude and period, as those change the result; the other rows pass the
 * defaults.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>

namespace mh {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  // Seconds since the start, not a fraction: evaluate relates it to duration itself.
  float elapsed;
  float duration;
  float amplitude;
  // Measured in seconds, whatever the duration. At 0.5 s of a 2 s out-elastic with period 0.5, the
  // decay is 2^-2.5 = 0.1767767 and the sine is -1, so the value is 1 - 0.1767767 = 0.8232233.
  float period;
  // Progress from 0 at the start to 1 at the target. Back and elastic curves may leave that range:
  // in-back at half time is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
  float expected;
};

constexpr float kA = Easing::kDefaultAmplitude;
constexpr float kP = Easing::kDefaultPeriod;

// Values worked out by hand from the classic equations.
const EaseCase kCases[] = {
    {"linear", Ease::Linear, 0.3f, 1, kA, kP, 0.3f},
    {"in-sine", Ease::InSine, 0.5f, 1, kA, kP, 0.2928932f},
    {"out-sine", Ease::OutSine, 0.5f, 1, kA, kP, 0.7071068f},
    {"in-out-sine quarter", Ease::InOutSine, 0.25f, 1, kA, kP, 0.1464466f},
    {"in-out-sine half", Ease::InOutSine, 0.5f, 1, kA, kP, 0.5f},
    {"in-out-sine three quarters", Ease::InOutSine, 0.75f, 1, kA, kP, 0.8535534f},
    {"in-quad", Ease::InQuad, 0.5f, 1, kA, kP, 0.25f},
    {"out-quad", Ease::OutQuad, 0.5f, 1, kA, kP, 0.75f},
    {"in-out-quad quarter", Ease::InOutQuad, 0.25f, 1, kA, kP, 0.125f},
    {"in-out-quad three quarters", Ease::InOutQuad, 0.75f, 1, kA, kP, 0.875f},
    {"out-cubic", Ease::OutCubic, 0.5f, 1, kA, kP, 0.875f},
    {"in-out-cubic", Ease::InOutCubic, 0.25f, 1, kA, kP, 0.0625f},
    {"in-quart", Ease::InQuart, 0.5f, 1, kA, kP, 0.0625f},
    {"out-quint", Ease::OutQuint, 0.5f, 1, kA, kP, 0.96875f},
    {"in-expo", Ease::InExpo, 0.5f, 1, kA, kP, 0.03125f},
    {"out-expo", Ease::OutExpo, 0.5f, 1, kA, kP, 0.96875f},
    {"in-circ", Ease::InCirc, 0.5f, 1, kA, kP, 0.1339746f},
    {"out-circ", Ease::OutCirc, 0.5f, 1, kA, kP, 0.8660254f},
    {"in-back", Ease::InBack, 0.5f, 1, kA, kP, -0.0876975f},
    {"out-back", Ease::OutBack, 0.5f, 1, kA, kP, 1.0876975f},
    {"out-bounce first arc", Ease::OutBounce, 0.2f, 1, kA, kP, 0.3025f},
    {"out-bounce half", Ease::OutBounce, 0.5f, 1, kA, kP, 0.765625f},
    {"out-bounce third arc", Ease::OutBounce, 0.8f, 1, kA, kP, 0.94f},
    {"in-bounce half", Ease::InBounce, 0.5f, 1, kA, kP, 0.234375f},
    // Amplitude 0.5 counts as 1; the period is in seconds of the tween.
    {"out-elastic 0.5/0.5 at 0.1", Ease::OutElastic, 0.1f, 1, 0.5f, 0.5f, 0.8454915f},
    {"out-elastic 0.5/0.5 at 0.125", Ease::OutElastic, 0.125f, 1, 0.5f, 0.5f, 1.0f},
    {"out-elastic 0.5/0.5 at 0.25", Ease::OutElastic, 0.25f, 1, 0.5f, 0.5f, 1.1767767f},
    {"out-elastic 0.5/0.5 at 0.5", Ease::OutElastic, 0.5f, 1, 0.5f, 0.5f, 0.96875f},
    {"out-elastic 0.5/0.5 at 0.75", Ease::OutElastic, 0.75f, 1, 0.5f, 0.5f, 1.0055243f},
    {"out-elastic 0.5/0.5 over 2 s at 0.5 s", Ease::OutElastic, 0.5f, 2, 0.5f, 0.5f, 0.8232233f},
    {"out-elastic amplitude 1 same as 0.5", Ease::OutElastic, 0.25f, 1, 1.0f, 0.5f, 1.1767767f},
    {"in-elastic 0.5/0.5 at 0.5", Ease::InElastic, 0.5f, 1, 0.5f, 0.5f, 0.03125f},
    {"in-elastic 0.5/0.5 at 0.75", Ease::InElastic, 0.75f, 1, 0.5f, 0.5f, -0.1767767f},
    // Period 0 means 0.3 x duration: at a quarter of 0.3 s the swing is at the target.
    {"out-elastic default period", Ease::OutElastic, 0.075f, 1, 0.5f, 0.0f, 1.0f},
};

TEST(Easing, MatchesKnownValues) {
  for (const EaseCase& c : kCases)
    EXPECT_NEAR(Easing::evaluate(c.ease, c.elapsed, c.duration, c.amplitude, c.period), c.expected, 2e-5f) << c.name;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it covers just the curves declared from Linear to InOutBounce and
  // needs their values to be contiguous. A curve added outside that span would go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    for (float duration : {0.5f, 1.0f, 3.0f}) {
      EXPECT_NEAR(Easing::evaluate(ease, 0.0f, duration), 0.0f, 1e-6f) << "curve " << e;
      EXPECT_NEAR(Easing::evaluate(ease, duration, duration), 1.0f, 1e-6f) << "curve " << e;
      // Repeats the end points with an explicit amplitude and period, since an elastic swing must
      // still meet 0 and 1 when its period does not divide the duration evenly.
      EXPECT_NEAR(Easing::evaluate(ease, 0.0f, duration, 0.5f, 0.5f), 0.0f, 1e-6f) << "curve " << e;
      EXPECT_NEAR(Easing::evaluate(ease, duration, duration, 0.5f, 0.5f), 1.0f, 1e-6f) << "curve " << e;
    }
  }
}

// With no duration, elapsed over duration would be 0/0, so the answer has to be 1 without
// dividing.
TEST(Easing, ZeroDurationIsAlreadyThere) { EXPECT_EQ(Easing::evaluate(Ease::OutQuad, 0.0f, 0.0f), 1.0f); }

}  // namespace
}  // namespace mh
