#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "objects/HingeMachinesObjects.h"

namespace mh::test {
namespace {

// An arm of two bones from (0, -2) whose head at (3, -2) is dragged; the solver's target sits
// 0.2 to the right of the head. `focus` adds a focus point for the head.
std::string lamp(bool focus) {
  return R"({"name": "Lamp", "position": [0, -2], "components": [
      {"type": "CcdSolver", "chain": ["Room/Lamp/Lower", "Room/Lamp/Lower/Upper", "Room/Lamp/Lower/Upper/Head"],
       "target": "Room/Target", "iterations": 20}],
     "children": [{"name": "Lower", "children": [{"name": "Upper", "position": [1.5, 0], "children": [
       {"name": "Head", "position": [1.5, 0], "components": [
         {"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 20},
         {"type": "BoxCollider2D", "size": [1, 1]},
         {"type": "HingeMachinesObjects", "IK_CCD": "Room/Target")" +
         std::string(focus ? R"(, "focusPoint": "Room/Focus")" : "") + R"(}]}]}]}]},
    {"name": "Target", "position": [3.2, -2]},
    {"name": "Focus", "position": [4, 1]})";
}

class Hinges : public InteractionTest {
 protected:
  Transform& head() { return object("Room/Lamp/Lower/Upper/Head").transform(); }
  Transform& target() { return object("Room/Target").transform(); }
  void dragHeadTo(Vec3 to) {
    press({3.1f, -1.9f, 0});
    EXPECT_TRUE(CameraController::stop);
    for (int i = 1; i <= 30; ++i) moveTo(Vec3(3.1f, -1.9f, 0) + (to - Vec3(3.1f, -1.9f, 0)) * (static_cast<float>(i) / 30.0f));
  }
};

TEST_F(Hinges, TheDragMovesTheTargetKeepingItsOffsetAndTheChainBendsToReachIt) {
  loadScene(roomScene(lamp(false)));
  dragHeadTo({1.5f, 0, 0});
  // The target stands to the finger as it stood to the head at the press.
  EXPECT_NEAR(target().position().x, 1.5f + 0.2f, 1e-4f);
  EXPECT_NEAR(target().position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(head().position(), target().position()), 0.0f, 0.01f) << "within the arm's reach";
  EXPECT_TRUE(CameraController::stop);
  release();
  EXPECT_FALSE(CameraController::stop);
  const Vec3 bent = head().position();
  wait(0.5f);
  EXPECT_NEAR(glm::distance(head().position(), bent), 0.0f, 1e-4f) << "it stays bent where it was let go";
}

TEST_F(Hinges, WithoutAFocusPointThePartsOwnRotationIsLeftAsItIs) {
  loadScene(roomScene(lamp(false)));
  dragHeadTo({1.5f, 0, 0});
  EXPECT_NEAR(glm::angle(head().localRotation()), 0.0f, 1e-5f);
  release();
}

TEST_F(Hinges, WithAFocusPointThePartTurnsToFaceItWhileDragged) {
  loadScene(roomScene(lamp(true)));
  dragHeadTo({1.5f, 0, 0});
  wait(1.0f);  // the finger rests, the drag goes on
  const Vec3 toFocus = object("Room/Focus").transform().position() - head().position();
  const float facing = std::atan2(toFocus.y, toFocus.x);
  const Vec3 headX = head().rotation() * Vec3(1, 0, 0);
  EXPECT_NEAR(std::atan2(headX.y, headX.x), facing, 0.02f);
  release();
}

}  // namespace
}  // namespace mh::test
