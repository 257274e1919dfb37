/*
 * Plays a tap on Next as a finger would, pointer down and up in separate frames, then lets one
 * more frame pass before judging the result. Either the Selection scene is active, or the game
 * still is and the log has gained exactly one failed attempt to load it.
 */
#include "minigames/bedroom_office/MiniGameTestSupport.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "support/LogLines.h"

namespace mh::test {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// The button is 136 px square, 36 px from the bottom-right corner of the 1360 x 768 screen.
constexpr Vec2 kNextMiddle{1360 - 36 - 68, 36 + 68};
constexpr const char* kNoSelection = "Scene Selection could not be loaded";
}  // namespace

void expectNextLeadsToTheRoomSelection(World& world, const std::string& game) {
  // Counted before the tap, so that attempts logged by earlier finishes are not taken for this
  // one.
  const int triedBefore = countLogged(kNoSelection);
  world.input().pushPointerDown(kNextMiddle);
  world.frame(kFrame);
  world.input().pushPointerUp(kNextMiddle);
  world.frame(kFrame);
  world.frame(kFrame);
  const std::string now = world.scenes().activeSceneName();
  if (now == game)
    EXPECT_EQ(countLogged(kNoSelection), triedBefore + 1) << "Next asked for no room selection";
  else
    EXPECT_EQ(now, "Selection");
}

}  // namespace mh::test
