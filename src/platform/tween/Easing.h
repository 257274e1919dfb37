#pragma once
// The easing curves of the tweens: the classic Penner set. Elastic and back curves take an
// amplitude (overshoot for back) and, for elastic, a period in seconds of the tween.
#include <string_view>

namespace mh {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

namespace Easing {

// Amplitude (elastic) / overshoot (back) and period used when a tween names none.
inline constexpr float kDefaultAmplitude = 1.70158f;
inline constexpr float kDefaultPeriod = 0.0f;

// Eased progress for `elapsed` seconds of a tween lasting `duration` seconds: 0 at the start,
// 1 at the end, beyond that range while overshooting. For elastic curves an amplitude below 1
// counts as 1, and a period of 0 means 0.3 x duration (0.45 x duration for in-out).
float evaluate(Ease ease, float elapsed, float duration, float amplitude = kDefaultAmplitude,
               float period = kDefaultPeriod);

// "OutBounce", "InOutSine", "Linear", ...: the enumerator's own name; false when unknown.
bool fromName(std::string_view name, Ease& out);

// The same for a normalised time t in [0, 1] of a one-second tween.
inline float evaluate01(Ease ease, float t, float amplitude = kDefaultAmplitude, float period = kDefaultPeriod) {
  return evaluate(ease, t, 1.0f, amplitude, period);
}

}  // namespace Easing
}  // namespace mh
