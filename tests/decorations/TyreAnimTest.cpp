#include "decorations/TyreAnim.h"

#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"

namespace mh::test {
namespace {

const Vec3 kTyre{2, 0, 0};

class Tyre : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(R"({"name": "Tyre", "position": [2, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "KitchenScene/Plate", "sortingOrder": 5},
        {"type": "BoxCollider2D", "size": [1.4, 1.4]}, {"type": "TyreAnim"}]})"));
    tyre = object("Room/Tyre").getComponent<TyreAnim>();
    camera = &object("Main Camera").transform();
  }
  float angle() const {
    const float z = tyre->transform().eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  void tap() {
    press(kTyre);
    release();
  }
  // Runs frames until the sway has run `seconds` since the first push (whose own frame is the
  // sway's first step).
  void waitUntil(double seconds) {
    while (now() + kFrame < pushedAt + seconds - 1e-6) world.frame(kFrame);
  }
  void firstPush() {
    press(kTyre);
    pushedAt = now();
  }

  double pushedAt = 0;

  TyreAnim* tyre = nullptr;
  Transform* camera = nullptr;
};

TEST_F(Tyre, SwaysRightThenLeftThenSettlesUprightInOnePointEightSeconds) {
  ASSERT_TRUE(tyre->press);
  firstPush();
  EXPECT_FALSE(tyre->press);
  release();
  struct Row {
    float at;  // seconds after the press frame
    float angle;
    float tolerance;
  };
  // Each leg starts in the frame after the one before ends, so later rows allow a frame's turn.
  const Row rows[] = {
      {0.15f, 5.0f, 0.1f}, {0.3f, 10.0f, 0.1f}, {0.55f, 0.0f, 1.0f}, {0.8f, -10.0f, 1.0f},
  };
  for (const Row& row : rows) {
    waitUntil(row.at);
    EXPECT_NEAR(angle(), row.angle, row.tolerance) << "at " << row.at << " s";
  }
  waitUntil(1.8 + 3 * kFrame);
  EXPECT_TRUE(tyre->press);
  EXPECT_NEAR(angle(), 0.0f, 1e-3f);
}

TEST_F(Tyre, IgnoresPushesWhileSwayingAndTakesTheNextOneAfterTheSway) {
  firstPush();
  release();
  // Pushes during each leg change nothing: the sway keeps its own time.
  for (double at : {0.2, 0.6, 1.2, 1.75}) {
    waitUntil(at);
    tap();
    EXPECT_FALSE(tyre->press) << "a push at " << at << " s";
  }
  waitUntil(1.8 + 3 * kFrame);
  EXPECT_TRUE(tyre->press) << "the sway ended on time, not restarted by a later push";
  EXPECT_NEAR(angle(), 0.0f, 1e-3f);

  tap();
  EXPECT_FALSE(tyre->press);
  wait(0.2f);
  EXPECT_GT(angle(), 3.0f) << "the next push swings it again";
}

TEST_F(Tyre, APushDoesNotPanTheSceneAndLetsGoOfTheCameraOnRelease) {
  press(kTyre);
  EXPECT_TRUE(CameraController::stop);
  for (float x : {1.0f, 0.0f, -1.0f}) moveTo({x, 0, 0});
  EXPECT_EQ(camera->position().x, 0.0f);
  release();
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Tyre, LeavingMidPressLetsGoOfTheCamera) {
  press(kTyre);
  ASSERT_TRUE(CameraController::stop);
  object("Room/Tyre").setActive(false);
  EXPECT_FALSE(CameraController::stop);
}

}  // namespace
}  // namespace mh::test
