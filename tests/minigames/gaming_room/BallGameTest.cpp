// The ball game as a child plays it: the real scene, pulled and let go through the input layer.
// The ball's physics runs on the fixed step, so the same pull throws the same way every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "minigames/gaming_room/BallCollision.h"
#include "minigames/gaming_room/BallController.h"
#include "minigames/gaming_room/GamingRoomMiniGame.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "support/LogLines.h"

namespace mh::test {
namespace {

// A pull that puts the ball through the hoop, and one that misses it, both from the same press.
const Vec2 kPress{600, 300};
const Vec2 kScoringPull{400, 50};
const Vec2 kMissingPull{450, 150};
// The title springs up, stays and shrinks away before the ball shows.
constexpr float kTitleSeconds = 3.1f;

class BallGame : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
    ASSERT_EQ(world.scenes().loadNow(BallCollision::kScene), std::vector<std::string>{});
    world.frame(kFrame);
  }

  GameObject* ball() { return world.find(BallCollision::kBall); }
  BallController& controller() { return *ball()->getComponent<BallController>(); }
  Vec3 ballAt() { return ball()->transform().position(); }
  std::vector<Renderer*> dots() {
    std::vector<Renderer*> out;
    for (Transform* dot : object(BallController::kDotsName).transform().children())
      out.push_back(dot->gameObject().getComponent<Renderer>());
    return out;
  }
  int dotsShown() {
    const auto all = dots();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](Renderer* r) { return r->enabled(); }));
  }
  float scoreBallScale(int k) { return object("ScoreBall" + std::to_string(k)).transform().localScale().x; }
  bool nextShown() { return object("Canvas/Next").activeSelf(); }

  void waitForTheBall() {
    for (int i = 0; i < 600 && !ball(); ++i) world.frame(kFrame);
    ASSERT_NE(ball(), nullptr) << "the ball shows once the title has gone";
  }
  // Press, pull to `to` in a few moves, let go.
  void pull(Vec2 to, Vec2 from = kPress) {
    pressScreen(from);
    for (int i = 1; i <= 4; ++i) moveScreen(from + (to - from) * (static_cast<float>(i) / 4.0f));
    release();
  }
  // Runs frames until the scene has been loaded again (a fresh ball waiting), or `seconds` pass.
  bool waitForTheReload(float seconds) {
    GameObject* thrown = ball();
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      world.frame(kFrame);
      if (ball() && ball() != thrown) return true;
    }
    return false;
  }
  // The Next button: 136 px square, 36 px in from the bottom-right corner.
  void tapNext() {
    pressScreen({1360 - 36 - 68, 36 + 68});
    release();
    world.frame(kFrame);
  }
  int linesWith(const std::string& text) {
    const auto log = Log::captured();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l == text; }));
  }
};

TEST_F(BallGame, TheTitlePlaysOnTheFirstLoadOnlyWithTheBallHiddenUntilItHasGone) {
  EXPECT_EQ(ball(), nullptr) << "hidden while the title shows";
  EXPECT_FALSE(nextShown());
  wait(kTitleSeconds - 0.3f);
  EXPECT_EQ(ball(), nullptr);
  wait(0.5f);
  ASSERT_NE(ball(), nullptr);
  EXPECT_TRUE(GamingRoomMiniGame::textShow);

  // The next throw's load skips the title: the ball is there at once.
  pull(kMissingPull);
  ASSERT_TRUE(waitForTheReload(6.0f));
  EXPECT_NE(ball(), nullptr);
  EXPECT_FLOAT_EQ(object("Text").transform().localScale().x, 0.0f) << "the title stays away";
}

TEST_F(BallGame, TheDotsFollowThePullAndShowTheFlightTheBallThenTakes) {
  waitForTheBall();
  const Vec3 start = ballAt();
  pressScreen(kPress);
  ASSERT_TRUE(controller().aiming);
  EXPECT_EQ(dotsShown(), static_cast<int>(dots().size())) << "every dot shows on the press";
  // The last pull is gentle, so the flight it shows stays clear of the walls and the hoop.
  for (Vec2 to : {Vec2{480, 120}, kScoringPull, Vec2{520, 220}}) {
    moveScreen(to);
    const auto all = dots();
    EXPECT_NEAR(all[0]->transform().position().x, start.x, 1e-4f) << "the first dot sits on the ball";
    EXPECT_FLOAT_EQ(all[0]->transform().position().z, BallController::kDotDepth);
    // Pulled down and to the left, the flight goes up and to the right, further the longer the pull.
    const Vec3 fifth = all[5]->transform().position();
    const float reach = glm::length(kPress - to) * controller().power * 0.02f * (5.0f / 30.0f);
    EXPECT_NEAR(glm::length(Vec2(fifth) - Vec2(start) - Vec2(0, -0.5f * 9.81f * (5.0f / 30) * (5.0f / 30))), reach, 1e-3f);
    EXPECT_GT(fifth.x, start.x);
  }
  std::vector<Vec3> predicted;
  for (Renderer* dot : dots()) predicted.push_back(dot->transform().position());
  release();
  EXPECT_EQ(dotsShown(), 0) << "the dots go when the ball does";
  // The ball's flight keeps to the dots. The physics moves the ball in 0.02 s steps and gives it
  // a step's gravity more than the curve (about 0.15 units by the last dot), and the frames
  // sample it between steps: a fifth of a unit, the ball's radius being 0.35.
  const double launched = now();
  for (std::size_t i = 3; i < predicted.size(); i += 5) {
    while (now() < launched + static_cast<double>(i) / 30.0 - 1e-6) world.frame(kFrame);
    EXPECT_NEAR(ballAt().x, predicted[i].x, 0.2f) << "dot " << i;
    EXPECT_NEAR(ballAt().y, predicted[i].y, 0.2f) << "dot " << i;
  }
}

TEST_F(BallGame, ReleasesThatDoNotThrowLeaveTheBallHangingAndTheNextPullStillThrows) {
  waitForTheBall();
  const Vec3 start = ballAt();
  struct Case {
    const char* what;
    Vec2 press;
    Vec2 release;
  };
  const Case cases[] = {
      {"let go where it began", kPress, kPress},
      {"within the dead zone on both axes", kPress, kPress + Vec2{-25, 25}},
      {"at the left edge, however long the pull", {300, 300}, {70, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pull(c.release, c.press);
    wait(0.5f);
    EXPECT_FALSE(controller().shoot);
    EXPECT_FALSE(controller().aiming);
    EXPECT_EQ(dotsShown(), 0);
    EXPECT_TRUE(controller().rb->isKinematic());
    EXPECT_NEAR(glm::length(ballAt() - start), 0.0f, 1e-5f);
    EXPECT_FALSE(CameraController::stop) << "the camera is free again";
  }
  pull(kPress + Vec2{-26, 0});
  EXPECT_TRUE(controller().shoot) << "just past the dead zone throws";
}

TEST_F(BallGame, APullStraightDownThrowsTheBallStraightUpOnceAndTheBallIgnoresLaterPulls) {
  waitForTheBall();
  const Vec3 start = ballAt();
  pull(kPress - Vec2{0, 200});
  ASSERT_TRUE(controller().shoot);
  wait(0.1f);
  const Rigidbody2D& body = *controller().rb;
  EXPECT_FALSE(body.isKinematic());
  EXPECT_TRUE(controller().coll->enabled());
  EXPECT_NEAR(body.velocity.x, 0.0f, 1e-3f);
  EXPECT_GT(ballAt().y, start.y + 0.5f);
  EXPECT_NEAR(ballAt().x, start.x, 1e-3f);
  // One throw per load: another pull while it flies shows no dots and changes nothing.
  pressScreen(kPress);
  EXPECT_EQ(dotsShown(), 0);
  EXPECT_FALSE(controller().aiming);
  release();
}

TEST_F(BallGame, ABasketScoresOnceAndTheLandingReloadsWithAFreshBallAndTheScoreKept) {
  waitForTheBall();
  pull(kScoringPull);
  wait(1.5f);
  EXPECT_EQ(BallCollision::COunt, 1) << "one pass through the net, one point";
  EXPECT_EQ(linesWith("Ball Stike is 1"), 1);
  EXPECT_FLOAT_EQ(scoreBallScale(1), 1.0f);
  EXPECT_FLOAT_EQ(scoreBallScale(2), 0.0f);
  ASSERT_TRUE(waitForTheReload(4.0f));
  EXPECT_EQ(BallCollision::COunt, 1);
  EXPECT_FALSE(controller().shoot) << "a fresh ball";
  EXPECT_TRUE(controller().rb->isKinematic());
  EXPECT_FLOAT_EQ(scoreBallScale(1), 1.0f) << "the reloaded scene shows the point scored";
  EXPECT_FLOAT_EQ(scoreBallScale(2), 0.0f);

  // A miss lands and brings the next ball too, the score as it was.
  pull(kMissingPull);
  ASSERT_TRUE(waitForTheReload(6.0f));
  EXPECT_EQ(BallCollision::COunt, 1);
}

TEST_F(BallGame, TheFifthPointShowsNextStopsTheReloadsAndNextStartsAFreshVisit) {
  waitForTheBall();
  for (int point = 1; point <= 4; ++point) {
    pull(kScoringPull);
    ASSERT_TRUE(waitForTheReload(6.0f)) << "throw " << point;
    EXPECT_FALSE(nextShown());
  }
  EXPECT_EQ(BallCollision::COunt, 4);
  for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(scoreBallScale(k), 1.0f) << k;
  pull(kScoringPull);
  EXPECT_FALSE(waitForTheReload(6.0f)) << "won: the ball stays where it landed";
  EXPECT_EQ(BallCollision::COunt, 5);
  EXPECT_TRUE(BallCollision::StopRepeat);
  EXPECT_TRUE(nextShown());
  EXPECT_EQ(linesWith("Next"), 1);
  EXPECT_EQ(linesWith("Next Button Show"), 1);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(scoreBallScale(k), 1.0f) << k;

  // Next (bottom right): the room selection, and the next visit starts afresh, title and all.
  const int triedBefore = countLogged("Scene Selection could not be loaded");
  tapNext();
  EXPECT_EQ(BallCollision::COunt, 0);
  EXPECT_FALSE(BallCollision::StopRepeat);
  EXPECT_FALSE(GamingRoomMiniGame::textShow);
  // Until the room selection is built, the attempt to load it is logged and the game goes on.
  if (world.scenes().activeSceneName() == BallCollision::kScene)
    EXPECT_EQ(countLogged("Scene Selection could not be loaded"), triedBefore + 1) << "Next led nowhere";
  else
    EXPECT_EQ(world.scenes().activeSceneName(), GamingRoomMiniGame::kNextScene);
}

TEST_F(BallGame, PointsPastTheFifthCountAndShowNextAgainWithoutScoreBallsToShow) {
  // Past the fifth point the scene has no score ball to show: the display skips it.
  BallCollision::COunt = 6;
  BallCollision::StopRepeat = true;
  GamingRoomMiniGame::textShow = true;
  ASSERT_TRUE(world.scenes().loadNow(BallCollision::kScene).empty());
  world.frame(kFrame);
  for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(scoreBallScale(k), 1.0f) << k;
  pull(kScoringPull);
  wait(1.5f);
  EXPECT_EQ(BallCollision::COunt, 7);
  EXPECT_EQ(linesWith("Ball Stike is 7"), 1);
  EXPECT_TRUE(nextShown()) << "every point from the fifth on shows Next";
  EXPECT_FALSE(waitForTheReload(4.0f));
}

TEST_F(BallGame, EveryThrowComesDownOnTheGroundAndBringsTheNextBall) {
  // Whatever the pull (weak, strong, at the walls, at the hoop from below), the ball never
  // comes to rest anywhere but the floor, so the game never waits for a ball that cannot land.
  waitForTheBall();
  int throws = 0;
  for (float dx : {-300.0f, -30.0f, 60.0f, 200.0f, 500.0f})
    for (float dy : {-200.0f, 30.0f, 150.0f, 280.0f, 600.0f}) {
      const Vec2 to = kPress - Vec2{dx, dy};
      if (to.x <= BallController::kLeftEdge) continue;
      pull(to);
      ASSERT_TRUE(controller().shoot) << dx << ", " << dy;
      EXPECT_TRUE(waitForTheReload(12.0f)) << "the ball thrown by a pull of " << dx << ", " << dy << " never landed";
      ++throws;
    }
  EXPECT_GT(throws, 20);
}

TEST_F(BallGame, APullThatBeginsOnAButtonIsTheButtonsAndThrowsNothing) {
  waitForTheBall();
  object("Canvas/Next").setActive(true);
  const Vec2 onNext{1360 - 36 - 68, 36 + 68};
  pull(onNext + Vec2{-300, 200}, onNext);
  EXPECT_FALSE(controller().aiming);
  EXPECT_FALSE(controller().shoot);
  EXPECT_EQ(dotsShown(), 0);
  object("Canvas/Next").setActive(false);
  pull(kScoringPull);
  EXPECT_TRUE(controller().shoot) << "the next press, on the room, throws";
}

TEST_F(BallGame, AimingHoldsTheCameraAndLettingGoFreesIt) {
  waitForTheBall();
  pressScreen(kPress);
  EXPECT_TRUE(CameraController::stop);
  moveScreen(kScoringPull);
  release();
  EXPECT_FALSE(CameraController::stop);
}

}  // namespace
}  // namespace mh::test
