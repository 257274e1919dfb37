/*
 * Pushes pointer events into the Input, runs frames and compares what the MainScript dispatcher
 * raised with an expected list. A TouchLog on the GameController subscribes to the dispatcher's
 * static events and turns them into words; order and number both count in the comparison. A push
 * is followed by a frame so that it is handled on its own. The last tests load scenes and read
 * what MainScript has set up from them.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/input/MainScript.h"
#include "platform/input/Input.h"

namespace mh::test {
namespace {

// Writes down the dispatcher's events, one word each, with the frame they came in.
class TouchLog : public Component {
 public:
  std::vector<std::string> events;
  // The events are static and outlast a single log, so the handlers added here are taken off again
  // in onDisable.
  void onEnable() override {
    MainScript::OnMouseDown.subscribe(*this, &TouchLog::began);
    MainScript::OnMouseMoved.subscribe(*this, &TouchLog::moved);
    MainScript::OnMouseEnded.subscribe(*this, &TouchLog::ended);
  }
  void onDisable() override {
    MainScript::OnMouseDown.unsubscribe(*this, &TouchLog::began);
    MainScript::OnMouseMoved.unsubscribe(*this, &TouchLog::moved);
    MainScript::OnMouseEnded.unsubscribe(*this, &TouchLog::ended);
  }
  // Coordinates are cut to whole numbers, so the tests use whole positions to get exact words.
  void began(Vec3 at) { events.push_back("began " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y))); }
  void moved() { events.push_back("moved"); }
  void ended() { events.push_back("ended"); }
};

using Events = std::vector<std::string>;

class Dispatcher : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(""));
    log = &object("GameController").addComponent<TouchLog>();
    // The query reads overUi when it is called, so a test can set the flag after SetUp.
    world.input().setUiQueries([this] { return overUi; }, [] { return false; });
  }
  Input& input() { return world.input(); }
  void frame() { world.frame(kFrame); }

  TouchLog* log = nullptr;
  bool overUi = false;
};

TEST_F(Dispatcher, ATouchRaisesBeganWithItsPositionThenMovesThenEnd) {
  input().pushPointerDown({100, 200}, true);
  frame();
  input().pushPointerMove({120, 200}, true);
  frame();
  input().pushPointerMove({140, 210}, true);
  frame();
  input().pushPointerUp({140, 210}, true);
  frame();
  EXPECT_EQ(log->events, (Events{"began 100,200", "moved", "moved", "ended"}));
}

TEST_F(Dispatcher, ATouchBeginningOverTheUserInterfaceRaisesNoBeganButItsMovesAndEnd) {
  // The flag stays set for the whole touch, yet it holds back the beginning alone.
  overUi = true;
  input().pushPointerDown({100, 200}, true);
  frame();
  input().pushPointerMove({300, 200}, true);
  frame();
  input().pushPointerUp({300, 200}, true);
  frame();
  EXPECT_EQ(log->events, (Events{"moved", "ended"}));
}

TEST_F(Dispatcher, AStillTouchRaisesNothingBetweenItsBeginningAndItsEnd) {
  input().pushPointerDown({100, 200}, true);
  frame();
  for (int i = 0; i < 5; ++i) frame();
  input().pushPointerMove({100, 200}, true);  // reported, but not moved
  frame();
  input().pushPointerUp({100, 200}, true);
  frame();
  EXPECT_EQ(log->events, (Events{"began 100,200", "ended"}));
}

TEST_F(Dispatcher, ACancelledTouchRaisesNoEnd) {
  input().pushPointerDown({100, 200}, true);
  frame();
  input().pushPointerMove({150, 200}, true);
  frame();
  input().pushTouchCancel(0);
  frame();
  frame();
  EXPECT_EQ(log->events, (Events{"began 100,200", "moved"}));
}

TEST_F(Dispatcher, OnlyTheFirstFingerCounts) {
  input().pushPointerDown({100, 200}, true, 0);
  frame();
  // Finger 1 goes down, moves and lifts while finger 0 rests; any of these taken for the first
  // finger's would add a word to the list.
  input().pushPointerDown({600, 300}, true, 1);
  frame();
  input().pushPointerMove({650, 300}, true, 1);
  frame();
  input().pushPointerUp({650, 300}, true, 1);
  frame();
  input().pushPointerUp({100, 200}, true, 0);
  frame();
  EXPECT_EQ(log->events, (Events{"began 100,200", "ended"}));
}

TEST_F(Dispatcher, WithTheMouseAHeldButtonRaisesMovedEveryFrameAndOneEventAFrame) {
  // Has to come after the load, which turns touch on whatever the scene says.
  MainScript::instance->isTouchEnabled = false;
  input().pushPointerDown({100, 200});
  frame();
  EXPECT_EQ(log->events, (Events{"began 100,200"})) << "the press frame raises began only";
  frame();
  frame();
  // The two still frames and this one make the three moved entries. The release frame raises ended
  // in place of a fourth, and the frame after it raises nothing.
  input().pushPointerMove({110, 200});
  frame();
  input().pushPointerUp({110, 200});
  frame();
  frame();
  EXPECT_EQ(log->events, (Events{"began 100,200", "moved", "moved", "moved", "ended"}));
}

TEST_F(Dispatcher, TheSceneIsTouchDrivenWhateverItSays) {
  resetInteractionStatics();
  loadScene(R"({"objects": [{"name": "D", "components": [{"type": "MainScript", "isTouchEnabled": false}]}]})");
  EXPECT_TRUE(MainScript::instance->isTouchEnabled);
}

class BackgroundHeight : public InteractionTest {};

TEST_F(BackgroundHeight, TheScenesHalfHeightIsHalfTheBackgrounds) {
  for (const auto& [height, half] : {std::pair{10.0f, 5.0f}, {8.0f, 4.0f}, {3.0f, 1.5f}}) {
    // Cleared per round, so that the half height read below comes from this room and not the one
    // before.
    resetInteractionStatics();
    RoomOptions room;
    room.backgroundHeight = height;
    loadScene(roomScene("", room));
    EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, half);
  }
}

}  // namespace
}  // namespace mh::test
