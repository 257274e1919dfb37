/*
 * Checks how far the camera may travel over a background and how a drag moves it within those
 * limits. The first tests load small rooms with chosen backgrounds; the others press and move on
 * the kitchen and compare the camera's x with the pixels moved times the units per pixel. The
 * controller's instance and its hold flag are static, so a test that sets the flag also clears it.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/ItemMover.h"
#include "platform/input/Input.h"

namespace mh::test {
namespace {

// The view is 3 × 1360 / 768 = 5.3125 units to each side of the camera.
constexpr float kHalfView = 3.0f * 1360.0f / 768.0f;
// 10.625 units over 1360 pixels, or 0.0078125 per pixel: a drag of 300 pixels is worth 2.34 units.
constexpr float kUnitsPerPixel = 2.0f * kHalfView / 1360.0f;

class CameraLimits : public InteractionTest {};

// A limit is the background's edge moved inwards by half a view: centre 5 and width 30 give -10 +
// 5.3125 = -4.6875 and 20 - 5.3125 = 14.6875. For the width of 6 the same sum would put the
// minimum (4.3125) above the maximum (-0.3125), so both become the centre.
TEST_F(CameraLimits, TheViewsEdgesMayReachTheBackgroundsEdges) {
  struct Case {
    float backgroundX, backgroundWidth, minimum, maximum;
  } cases[] = {
      {0, 21, -10.5f + kHalfView, 10.5f - kHalfView},
      {5, 30, 5 - 15 + kHalfView, 5 + 15 - kHalfView},
      {0, 2 * kHalfView, 0, 0},  // as wide as the view: the camera cannot move
      {2, 6, 2, 2},              // narrower than the view: centred on the background
      {-1, 2 * kHalfView + 0.5f, -1 - 0.25f, -1 + 0.25f},
  };
  for (const Case& c : cases) {
    resetInteractionStatics();
    RoomOptions room;
    room.backgroundX = c.backgroundX;
    room.backgroundWidth = c.backgroundWidth;
    loadScene(roomScene("", room));
    EXPECT_NEAR(CameraController::instance->minimum_CameraX, c.minimum, 1e-4f) << c.backgroundWidth;
    EXPECT_NEAR(CameraController::instance->maximum_CameraX, c.maximum, 1e-4f) << c.backgroundWidth;
  }
}

TEST_F(CameraLimits, ABackgroundAsWideAsTheViewKeepsTheCameraStill) {
  RoomOptions room;
  room.backgroundWidth = 2 * kHalfView;
  loadScene(roomScene("", room));
  pressScreen({1000, 650});
  moveScreen({200, 650});
  moveScreen({1300, 650});
  EXPECT_FLOAT_EQ(object("Main Camera").transform().position().x, 0.0f);
}

class KitchenPan : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadKitchen();
    camera = &object("Main Camera").transform();
  }
  float cameraX() const { return camera->position().x; }
  Transform* camera = nullptr;
};

TEST_F(KitchenPan, TheSceneFollowsTheFingerAndStopsAtTheEdgeWithoutOvershoot) {
  // The kitchen's wall runs from -13.5 (the sink corner) to 13.1 (the door at its right end).
  const float right = 13.1f - kHalfView;
  const float left = -13.5f + kHalfView;
  pressScreen({1300, 650});  // the bare wall
  moveScreen({1000, 650});
  EXPECT_NEAR(cameraX(), 300 * kUnitsPerPixel, 1e-4f) << "finger left, scene left: the camera goes right";
  EXPECT_EQ(camera->position().y, 0.0f);
  EXPECT_EQ(camera->position().z, -10.0f);
  // The camera is placed by the distance from the press, not from its last position: 1300 pixels
  // stop at 7.79, and coming back to 300 gives 2.34 with no dead stretch to undo first.
  moveScreen({0, 650});
  EXPECT_NEAR(cameraX(), right, 1e-4f) << "1300 px would be 10.16 units";
  moveScreen({1000, 650});
  EXPECT_NEAR(cameraX(), 300 * kUnitsPerPixel, 1e-4f) << "back at once";
  release();
  const float after = cameraX();
  pressScreen({100, 650});
  moveScreen({1300, 650});
  EXPECT_NEAR(cameraX(), after - 1200 * kUnitsPerPixel, 1e-4f) << "a new pan starts from where the camera is";
  release();
  // The camera now stands at 2.34 - 9.375 = -7.03, so the same drag again would end at -16.4 and
  // is held at -8.19.
  pressScreen({100, 650});
  moveScreen({1300, 650});
  EXPECT_NEAR(cameraX(), left, 1e-4f) << "and stops at the left edge";
  EXPECT_GT(after, 0.0f);
}

TEST_F(KitchenPan, APressOnTheUserInterfaceStartsNoPan) {
  world.input().setUiQueries([] { return true; }, [] { return false; });
  pressScreen({1000, 650});
  moveScreen({400, 650});
  EXPECT_FLOAT_EQ(cameraX(), 0.0f);
  EXPECT_FALSE(CameraController::instance->onTouchMove);
}

TEST_F(KitchenPan, ASelectedUserInterfaceElementAlsoStartsNoPan) {
  world.input().setUiQueries([] { return false; }, [] { return true; });
  pressScreen({1000, 650});
  moveScreen({400, 650});
  EXPECT_FLOAT_EQ(cameraX(), 0.0f);
}

TEST_F(KitchenPan, WhileTheHoldFlagIsSetThePanWaitsThenCatchesUpWithTheWholeMove) {
  pressScreen({1000, 650});
  moveScreen({900, 650});
  EXPECT_NEAR(cameraX(), 100 * kUnitsPerPixel, 1e-4f);
  CameraController::stop = true;
  // 200 pixels go by during the hold. The last move ends 400 pixels from the press and the camera
  // has to show them in full: 3.125 units, not the 1.5625 of the two free moves.
  moveScreen({700, 650});
  EXPECT_NEAR(cameraX(), 100 * kUnitsPerPixel, 1e-4f);
  CameraController::stop = false;
  moveScreen({600, 650});
  EXPECT_NEAR(cameraX(), 400 * kUnitsPerPixel, 1e-4f);
}

TEST_F(KitchenPan, APressWhileTheHoldFlagIsSetStartsNoPan) {
  CameraController::stop = true;
  pressScreen({1000, 650});
  // Cleared before the move, so what keeps the camera still is the flag's state at the press.
  CameraController::stop = false;
  moveScreen({400, 650});
  EXPECT_FLOAT_EQ(cameraX(), 0.0f);
}

}  // namespace
}  // namespace mh::test
