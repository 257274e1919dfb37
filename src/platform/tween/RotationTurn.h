#pragma once
// How far a rotation tween turns about one axis to reach a target angle from where it starts.
namespace mh {

enum class RotateMode {
  // The default rule: a target above 360 degrees is first reduced modulo 360; the turn is the
  // target minus the start (taken in 0..360); a turn larger than 180 degrees in size is folded
  // once by 360 toward zero. For targets within one turn this is the shortest way; a large
  // negative target keeps most of its whole turns.
  Fast,
  // Always the shortest way, never more than half a turn.
  Shortest,
  // The full difference from the start (taken in 0..360), whole turns included.
  Beyond360,
};

// Signed turn in degrees.
float rotationTurn(RotateMode mode, float startDegrees, float targetDegrees);

// The angle folded into [0, 360).
float wrapDegrees360(float degrees);

}  // namespace mh
