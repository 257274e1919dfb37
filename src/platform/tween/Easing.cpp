/*
 * Turns elapsed time into eased progress, where 0 is the start and 1 the end. evaluate() clamps
 * elapsed / duration to 0..1 and hands it to the curve picked by the Ease value. Back and elastic
 * curves can leave that range on the way, and the result is not clamped. They alone use the
 * amplitude: as overshoot in the back curves, as height in the elastic ones, which also need the
 * period and the duration. fromName() finds an Ease value by its text through a table.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace mh::Easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of the same steepness. Because 7.5625 is 2.75 squared, the first reaches 1
// exactly at t = 1 / 2.75; the others dip to 0.75, 0.9375 and 0.984375 and are back at 1 at each
// boundary, so the pieces join without a jump.
float outBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// The out curve turned round in both time and value; the same trick gives outPower() from power().
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }

float inOutBounce(float t) {
  return t < 0.5f ? inBounce(t * 2.0f) * 0.5f : outBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// The phase shift that makes an elastic curve start (or end) at rest; the amplitude is raised
// to 1 when smaller, as the classic curves do.
float elasticShift(float& amplitude, float period) {
  if (amplitude < 1.0f) {
    // Written through the reference, so the caller's formula uses the raised height too.
    amplitude = 1.0f;
    return period / 4.0f;
  }
  // Amplitude 1 gives period / 4 here as well, so the branches agree; anything smaller would push
  // the asin argument above 1 and yield NaN.
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

// Elastic curves work in seconds: `t` is the normalised time, `d` the duration.
float inElastic(float t, float d, float a, float p) {
  // The ends are returned exactly because the formula only comes near them: at t = 0 a factor of
  // 2^-10 is still left.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // A period of 0 asks for the default, 30% of the duration: 0.6 s for a 2 s tween.
  if (p == 0.0f) p = d * 0.3f;
  const float s = elasticShift(a, p);
  // Moves t to -1..0, so the power of two grows from 2^-10 to 1 and the swings widen towards the
  // end.
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * kTwoPi / p));
}

float outElastic(float t, float d, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (p == 0.0f) p = d * 0.3f;
  const float s = elasticShift(a, p);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * kTwoPi / p) + 1.0f;
}

float inOutElastic(float t, float d, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (p == 0.0f) p = d * (0.3f * 1.5f);
  const float s = elasticShift(a, p);
  // Now -1..1: swings grow before 0 and die away after it. At 0 the sine is -1 / a, so both
  // formulas give 0.5 and the halves meet.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t * d - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5f + 1.0f;
}

float power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float inPower(float t, int n) { return power(t, n); }
float outPower(float t, int n) { return 1.0f - power(1.0f - t, n); }
float inOutPower(float t, int n) {
  // The factor 2^(n-1) brings the first half to 0.5 at the middle: for n = 3, 4 * 0.125 = 0.5.
  return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Without the test, t = 0 would give 2^-10, about 0.001, and the value would not start at rest.
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float outExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float inOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

// The max keeps a rounding error from handing sqrt a negative number, which would give NaN.
float inCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float outCirc(float t) { return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }
float inOutCirc(float t) {
  return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                  : (std::sqrt(std::max(0.0f, 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f))) + 1.0f) / 2.0f;
}

// Runs below 0 until t = s / (s + 1): with s = 1.7, t = 0.5 gives 0.25 * (1.35 - 1.7) = -0.0875.
// With s = 0 it is plain t cubed.
float inBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
float outBack(float t, float s) {
  t -= 1.0f;
  return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float inOutBack(float t, float s) {
  s *= 1.525f;
  t *= 2.0f;
  // Whatever s is, both halves give 0.5 where they meet, since its terms cancel there.
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Matched exactly, case included. A new Ease value needs a row here to be found by name and a case
// in evaluate() to have its own curve.
constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

bool fromName(std::string_view name, Ease& out) {
  for (const auto& [n, e] : kNames)
    if (n == name) {
      out = e;
      return true;
    }
  // An unknown name leaves out as it was.
  return false;
}

float evaluate(Ease ease, float elapsed, float duration, float amplitude, float period) {
  // A zero or negative duration counts as finished, which also avoids dividing by zero.
  if (duration <= 0.0f) return 1.0f;
  const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return inPower(t, 2);
    // Equal to 1 - (1 - t)^2, the form outPower() uses: t = 0.5 gives 0.75.
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad: return inOutPower(t, 2);
    case Ease::InCubic: return inPower(t, 3);
    case Ease::OutCubic: return outPower(t, 3);
    case Ease::InOutCubic: return inOutPower(t, 3);
    case Ease::InQuart: return inPower(t, 4);
    case Ease::OutQuart: return outPower(t, 4);
    case Ease::InOutQuart: return inOutPower(t, 4);
    case Ease::InQuint: return inPower(t, 5);
    case Ease::OutQuint: return outPower(t, 5);
    case Ease::InOutQuint: return inOutPower(t, 5);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return outExpo(t);
    case Ease::InOutExpo: return inOutExpo(t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return outCirc(t);
    case Ease::InOutCirc: return inOutCirc(t);
    case Ease::InBack: return inBack(t, amplitude);
    case Ease::OutBack: return outBack(t, amplitude);
    case Ease::InOutBack: return inOutBack(t, amplitude);
    case Ease::InElastic: return inElastic(t, duration, amplitude, period);
    case Ease::OutElastic: return outElastic(t, duration, amplitude, period);
    case Ease::InOutElastic: return inOutElastic(t, duration, amplitude, period);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return inOutBounce(t);
  }
  // An Ease value with no case above moves linearly.
  return t;
}

}  // namespace mh::Easing
