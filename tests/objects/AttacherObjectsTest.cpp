/*
 * Checks a toy tied to a hook by a string, in a small room built from scene text. The fixture
 * loads the room and keeps the toy's AttacherObjects, through which the tests reach the string's
 * LineRenderer and the knot where it must end. The tests drag the toy, reset it or switch it off
 * and on, let time pass, and compare the line's last vertex with the knot's position.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/KitchenFixture.h"
#include "core/interaction/PlacingObjectData.h"
#include "objects/AttacherObjects.h"
#include "objects/HangingThread.h"
#include "objects/ThreadRenderer.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace mh::test {
namespace {

// The eight child points P0 to P7 give the line its eight vertices. The outer key "Thread" is the
// name the toy's ThreadTemplate field asks for, so the two must change together.
const std::string kThreadTemplate = R"({"Thread": {"name": "Thread", "components": [
    {"type": "LineRenderer"},
    {"type": "HangingThread"},
    {"type": "ThreadRenderer", "arrayOfThreadPoints": ["./P0", "./P1", "./P2", "./P3", "./P4", "./P5", "./P6", "./P7"]}],
  "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"},
               {"name": "P4"}, {"name": "P5"}, {"name": "P6"}, {"name": "P7"}]}})";

// A toy at (2, -1) tied to a hook at the origin; its string ends at a knot 0.4 above its
// centre. A box at (-4, 0) has one point the toy may go to.
const std::string kToyRoom = R"({"name": "Hook"},
    {"name": "Toy", "position": [2, -1], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": 30},
      {"type": "BoxCollider2D", "size": [1, 1]},
      {"type": "AttacherObjects", "startingStaticPoint": "Room/Hook", "endingMovingPoint": "Room/Toy/Knot",
       "ThreadTemplate": "Thread", "threadColor": [0.8, 0.2, 0.2, 0.5], "threadWidth": 0.04,
       "arrayOfAreasToCollideWith": ["Room/Box"]}],
     "children": [{"name": "Knot", "position": [0, 0.4]}]},
    {"name": "Box", "position": [-4, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Basket", "sortingOrder": 10},
      {"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true},
      {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Box/Spot"], "objectForReference_SP": "Room/Box"}],
     "children": [{"name": "Spot", "position": [0.3, 0.2]}]})";

class Attachers : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    RoomOptions room;
    // Set before roomScene is called, because the options are passed to it along with the room's
    // objects.
    room.templates = kThreadTemplate;
    loadScene(roomScene(kToyRoom, room));
    toy = object("Room/Toy").getComponent<AttacherObjects>();
  }
  LineRenderer& line() { return *toy->threadUsing->myThreadRenderer; }
  Vec3 knot() { return toy->endingMovingPoint->position(); }
  Transform& toyAt() { return toy->transform(); }
  // The end that moves with the toy; vertex 0 is the fixed end on the hook.
  Vec3 lastVertex() { return line().position(line().positionCount() - 1); }
  // Counts over the whole world, not just the toy's own thread, so one left behind elsewhere would
  // show.
  int threadsInTheWorld() { return static_cast<int>(world.findComponents<ThreadRenderer>().size()); }

  AttacherObjects* toy = nullptr;
};

TEST_F(Attachers, TheThreadRunsFromTheHookToTheKnotAndSagsBetweenThemLikeAString) {
  ASSERT_TRUE(toy->threadUsing);
  EXPECT_EQ(line().positionCount(), 8);
  EXPECT_EQ(line().position(0), Vec3(0));
  EXPECT_EQ(lastVertex(), knot());
  // The scene gives threadColor an alpha of 0.5, yet the line is expected at 1: only the red,
  // green and blue are taken over.
  EXPECT_EQ(line().startColor, (Color{0.8f, 0.2f, 0.2f, 1.0f})) << "opaque";
  EXPECT_FLOAT_EQ(line().startWidth, 0.04f);
  EXPECT_FLOAT_EQ(line().endWidth, 0.04f);
  // Below the straight line from hook to knot, as long as it was when it first hung.
  const Vec3 middle = line().position(4);
  // Height of the straight line at the middle vertex's x. The knot hangs at (2, -0.6), so at x = 1
  // the chord is at -0.3 and the string must be below -0.4.
  const float chordY = knot().y * (middle.x / knot().x);
  EXPECT_LT(middle.y, chordY - 0.1f);
  float length = 0;
  // Sums the seven segments. The knot is about 2.09 from the hook, so the string should measure
  // about 2.40, which is 15 percent slack.
  for (int i = 1; i < line().positionCount(); ++i) length += glm::distance(line().position(i - 1), line().position(i));
  EXPECT_NEAR(length, 1.15f * glm::length(knot()), 0.02f);
  // Hung before the first frame it is seen: at rest it moves by less than a pixel.
  const Vec3 before = line().position(3);
  wait(0.5f);
  EXPECT_NEAR(glm::distance(before, line().position(3)), 0.0f, 0.01f);
}

TEST_F(Attachers, TheThreadFollowsADragEveryFrameAndTheToyGlidesBackWhenLetGoAwayFromItsBox) {
  press({2, -1, 0});
  // None of these places is over the box, which spans x from -5 to -3, so letting go at the last
  // one must send the toy home.
  for (Vec3 p : {Vec3(2.5f, 0, 0), Vec3(3, 1, 0), Vec3(4, 2, 0)}) {
    moveTo(p);
    EXPECT_NEAR(glm::distance(lastVertex(), knot()), 0.0f, 1e-5f);
  }
  EXPECT_EQ(line().sortingLayerName(), "Drag_Layer") << "a held toy's string is not hidden behind furniture";
  // One below the toy's own order of 30, so the string is drawn just behind it.
  EXPECT_EQ(line().sortingOrder(), 29);
  release();
  // The first 0.05 s is the pause before a release is settled; the other 0.1 s lands in the middle
  // of the glide.
  wait(0.05f + 0.1f);
  const Vec3 gliding = toyAt().position();
  EXPECT_GT(glm::distance(gliding, Vec3(2, -1, 0)), 0.2f) << "still on its way";
  EXPECT_NEAR(glm::distance(lastVertex(), knot()), 0.0f, 1e-5f);
  // Makes 0.4 s since the release, by which time the glide home must be over.
  wait(0.25f);
  EXPECT_NEAR(glm::distance(toyAt().position(), Vec3(2, -1, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(toyAt().parent(), &object("Room").transform());
  EXPECT_EQ(line().sortingLayerName(), "Default");
  EXPECT_NEAR(glm::distance(lastVertex(), knot()), 0.0f, 1e-5f);
}

TEST_F(Attachers, DroppedOnItsBoxItGlidesOntoTheFreePointWithoutAPlacedEvent) {
  PlacedRecorder& box = recordPlacements("Room/Box");
  // The drop point is inside the box but half a unit from Spot, so ending on Spot shows that the
  // toy was moved there.
  drag({2, -1, 0}, {-4.2f, 0.1f, 0});
  settle();
  EXPECT_EQ(toyAt().parent(), &object("Room/Box/Spot").transform());
  // Spot's place in the world: the box at (-4, 0) plus the local offset (0.3, 0.2).
  EXPECT_NEAR(glm::distance(toyAt().position(), Vec3(-3.7f, 0.2f, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(toy->getComponent<SpriteRenderer>()->sortingOrder(), 11) << "just in front of the box";
  EXPECT_TRUE(box.arrivals.empty());
  EXPECT_EQ(line().position(0), Vec3(0)) << "the fixed end stays on its hook";
  EXPECT_NEAR(glm::distance(lastVertex(), knot()), 0.0f, 1e-5f);

  // The reset must undo a finished placement too, taking the toy off Spot and back under the room
  // at its first position.
  toy->ResetAttacherObject();
  settle();
  EXPECT_EQ(toyAt().parent(), &object("Room").transform());
  EXPECT_NEAR(glm::distance(toyAt().position(), Vec3(2, -1, 0)), 0.0f, 1e-5f);
}

TEST_F(Attachers, AnAttacherEnabledAgainKeepsOneThread) {
  EXPECT_EQ(threadsInTheWorld(), 1);
  // Waiting after each switch lets frames run in both states, so a thread made on enabling would
  // have appeared before the final count.
  for (int i = 0; i < 3; ++i) {
    toy->gameObject().setActive(false);
    wait(0.1f);
    toy->gameObject().setActive(true);
    wait(0.1f);
  }
  EXPECT_EQ(threadsInTheWorld(), 1);
  EXPECT_EQ(lastVertex(), knot());
}

}  // namespace
}  // namespace mh::test
