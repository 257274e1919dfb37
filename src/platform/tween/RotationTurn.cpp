/*
 * Works out the signed degrees a rotation must add to its start to reach a target, under the
 * chosen mode.
 */
#include "platform/tween/RotationTurn.h"

#include <cmath>

namespace mh {

float wrapDegrees360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Adding 360 to a tiny negative can round to exactly 360, which must become 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

float rotationTurn(RotateMode mode, float startDegrees, float targetDegrees) {
  const float start = wrapDegrees360(startDegrees);
  switch (mode) {
    case RotateMode::Fast: {
      const float target = targetDegrees > 360.0f ? std::fmod(targetDegrees, 360.0f) : targetDegrees;
      float turn = target - start;
      if (turn > 180.0f) turn -= 360.0f;
      else if (turn < -180.0f) turn += 360.0f;
      return turn;
    }
    case RotateMode::Shortest: {
      float turn = std::remainder(targetDegrees - start, 360.0f);
      // remainder() can yield -180, so an exact half turn is made to go the positive way.
      if (turn <= -180.0f) turn += 360.0f;
      return turn;
    }
    case RotateMode::Beyond360:
      return targetDegrees - start;
  }
  return 0.0f;
}

}  // namespace mh
