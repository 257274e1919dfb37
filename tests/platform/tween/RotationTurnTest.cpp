/*
 * Checks how many signed degrees a rotation tween adds to its start angle under each mode. Each
 * table row is one call of rotationTurn, compared within a thousandth of a degree.
 */
#include "platform/tween/RotationTurn.h"

#include <gtest/gtest.h>

namespace mh {
namespace {

struct TurnCase {
  const char* name;
  RotateMode mode;
  float start;
  float target;
  // Fast corrects by a single full turn when the difference exceeds 180, so a large negative
  // target keeps its extra turns: from 90, -2474.74 - 90 = -2564.74, plus 360 is -2204.74.
  // Shortest removes every whole turn: -2474.74 + 7 * 360 = 45.26.
  float turn;
};

const TurnCase kTurns[] = {
    // The washing machine's drum: a little under six clockwise turns from rest.
    {"fast, large negative target", RotateMode::Fast, 0.0f, -2474.74f, -2114.74f},
    {"fast, large negative target from 90", RotateMode::Fast, 90.0f, -2474.74f, -2204.74f},
    {"fast, target above 360 is reduced", RotateMode::Fast, 0.0f, 2550.0f, 30.0f},
    {"fast, across zero forwards", RotateMode::Fast, 350.0f, 10.0f, 20.0f},
    {"fast, across zero backwards", RotateMode::Fast, 10.0f, 350.0f, -20.0f},
    {"fast, start read in 0..360", RotateMode::Fast, -60.0f, -90.0f, -30.0f},
    {"fast, plain quarter turn", RotateMode::Fast, 0.0f, 90.0f, 90.0f},
    {"fast, back to zero", RotateMode::Fast, 108.63f, 0.0f, -108.63f},
    {"shortest, never past half a turn", RotateMode::Shortest, 350.0f, -350.0f, 20.0f},
    {"shortest, large target", RotateMode::Shortest, 0.0f, -2474.74f, 45.26f},
    {"beyond 360, whole turns", RotateMode::Beyond360, 0.0f, 2550.0f, 2550.0f},
    {"beyond 360, from the current angle", RotateMode::Beyond360, 400.0f, 2550.0f, 2510.0f},
};

TEST(RotationTurn, FollowsEachMode) {
  for (const TurnCase& c : kTurns) EXPECT_NEAR(rotationTurn(c.mode, c.start, c.target), c.turn, 1e-3f) << c.name;
}

}  // namespace
}  // namespace mh
