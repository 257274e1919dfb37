// The bedroom's shape game as a child plays it: the real scene, a finger through the input.
#include "minigames/bedroom_office/MiniGameBedroom.h"

#include <gtest/gtest.h>

#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"
#include "minigames/bedroom_office/MiniGameTestSupport.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/TaskCelebration.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/LogLines.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

std::string name(const char* family, int n) { return TaskCelebration::nameOf(family, n); }

// Loads the real scene and plays it by finger. Piece n belongs to hole n, for n from 1 to 6. The
// helpers are public because the drop table's lambdas reach them through a BedroomGame reference,
// which a derived test class may not do with protected members.
class BedroomGame : public InteractionTest {
 public:
  void SetUp() override {
    InteractionTest::SetUp();
    world.scenes().setReadInBackground(false);
    // The returned list has to be empty; otherwise the assertion ends SetUp here and the test body
    // does not run.
    ASSERT_EQ(world.scenes().loadNow("BedroomMiniGame"), std::vector<std::string>{});
    world.frame(kFrame);
  }

  GameObject& piece(int n) { return *world.find(name("Item", n)); }
  GameObject& hole(int n) { return *world.find(name("ItemShadow", n)); }
  Vec3 at(GameObject& o) { return o.transform().position(); }
  SpriteRenderer& picture(GameObject& o) { return *o.getComponent<SpriteRenderer>(); }
  MiniGameBedroom& game() { return *world.findComponent<MiniGameBedroom>(); }
  GameObject& nextButton() { return *game().NextBtn; }
  // A matched piece is moved under ItemsPick, so the number of its children is the number of
  // matches.
  int matched() { return world.find("ItemsPick")->transform().childCount(); }
  // Reveal and title: 0.5 s, six pairs 0.05 s apart, then three seconds of title.
  void waitForPlay() { wait(4.0f); }
  // The piece lifted and carried onto `to`, the finger kept down.
  void carry(int n, Vec3 to, int steps = 6) {
    // The start is read before the press, since the piece moves with the finger afterwards. Six
    // steps put the finger at 1/6, 2/6 and so on up to the full distance; the casts keep the
    // fraction from becoming an integer division that yields 0 until the last step.
    const Vec3 from = at(piece(n));
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  void match(int n) {
    carry(n, at(hole(n)));
    release();
  }

  // As a member it is constructed before SetUp() runs, so the folder is in place when the scene
  // loads.
  TempDataFolder data{"mh-bedroom-game"};
};

TEST_F(BedroomGame, StartsOnAFinishedPictureWithNothingToTouchAndFadesThePairsInOneAfterAnother) {
  EXPECT_FLOAT_EQ(world.mainCamera()->aspect, GameAspect::kAspect);
  EXPECT_FALSE(nextButton().activeSelf());
  EXPECT_TRUE(game().Stop);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_FLOAT_EQ(picture(piece(n)).tint.a, 0.0f) << n;
    EXPECT_FLOAT_EQ(picture(hole(n)).tint.a, 0.0f) << n;
  }
  // This is 0.625 s. The sixth pair starts five gaps, 0.25 s, after the first, so it has not begun
  // yet.
  wait(0.5f + 0.05f * 2.5f);
  EXPECT_GT(picture(piece(1)).tint.a, 0.0f) << "the first pair is fading in";
  EXPECT_FLOAT_EQ(picture(piece(6)).tint.a, 0.0f) << "the last one waits its turn";
  wait(1.0f);
  // The counter ends one past the sixth pair.
  EXPECT_EQ(game().number, 7);
  for (int n = 1; n <= 6; ++n) {
    EXPECT_NEAR(picture(piece(n)).tint.a, 1.0f, 1e-3f) << n;
    EXPECT_NEAR(picture(hole(n)).tint.a, 1.0f, 1e-3f) << n;
    EXPECT_EQ(piece(n).getComponent<MiniGameBedroomDrag>(), nullptr) << "the title is still to come";
  }
}

TEST_F(BedroomGame, PiecesCannotBeMovedDuringTheRevealAndTheTitleButCanOnceTheTitleHasGone) {
  const Vec3 home = at(piece(4));
  // These are waits, not moments: they add up to 0.6, 2.1 and 3.3 s, besides any time the drags
  // take. The first falls in the reveal, the others in the title.
  for (float when : {0.6f, 1.5f, 1.2f}) {
    wait(when);
    carry(4, home + Vec3{0, -1.0f, 0});
    release();
    EXPECT_EQ(at(piece(4)), home) << "at " << when << " s";
  }
  // The waits now total 3.9 s, just past the 3.8 s that reveal and title take together.
  wait(0.6f);
  EXPECT_NE(piece(4).getComponent<MiniGameBedroomDrag>(), nullptr) << "the title has gone";
  carry(4, home + Vec3{0, -1.0f, 0});
  EXPECT_NEAR(at(piece(4)).y, home.y - 1.0f, 1e-3f);
  release();
}

TEST_F(BedroomGame, APieceIsTakenTheMomentItReachesItsOwnHoleBeforeTheFingerLifts) {
  waitForPlay();
  GameObject& circle = piece(1);
  carry(1, at(hole(1)));
  // Still held: the match has happened all the same.
  EXPECT_EQ(circle.getComponent<MiniGameBedroomDrag>(), nullptr);
  // With the collider gone as well, the vanished piece can no longer be pressed.
  EXPECT_EQ(circle.getComponent<BoxCollider2D>(), nullptr);
  EXPECT_EQ(circle.transform().parent(), &world.find("ItemsPick")->transform());
  EXPECT_FLOAT_EQ(picture(circle).tint.a, 0.0f) << "the piece vanishes";
  ASSERT_TRUE(picture(hole(1)).sprite);
  EXPECT_EQ(picture(hole(1)).sprite->path(), "Bedroom/Minigame/Shape1") << "the hole shows the finished shape";
  EXPECT_FALSE(CameraController::stop) << "the finger no longer holds the camera";
  int bursting = 0;
  // Each emitting system adds one, so the sum shows that a single burst was chosen out of the
  // whole set.
  for (int n = 1; n <= TaskCelebration::kBursts; ++n)
    bursting += world.find(name("TaskP", n))->getComponent<ParticleSystem>()->isEmitting();
  EXPECT_EQ(bursting, 1) << "the celebration plays";
  // The punch swells the hole and shakes it back to its own size.
  float largest = 1.0f;
  // The punch swings, so the largest size over 20 frames is kept rather than the size at one
  // chosen frame. The finger stays down and moves beside the hole meanwhile.
  for (int frame = 0; frame < 20; ++frame) {
    moveTo(at(hole(1)) + Vec3{0.5f, 0, 0});
    largest = std::max(largest, hole(1).transform().localScale().x);
  }
  EXPECT_GT(largest, 1.02f);
  // Taken after the match but before the release: a release that still sent the piece home would
  // change it.
  const Vec3 where = at(circle);
  release();
  wait(0.5f);
  EXPECT_NEAR(hole(1).transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(at(circle), where) << "no release handling follows a match";
  EXPECT_EQ(matched(), 1);
}

TEST_F(BedroomGame, APieceLetGoAnywhereElseJumpsBackToItsPlaceAndOrderAndCanBeTriedAgain) {
  waitForPlay();
  // Targets are functions because the holes' positions are known only once the scene has loaded.
  // The near miss is 0.08 off on both axes, just beyond the 0.05 window.
  const struct {
    const char* where;
    int n;
    Vec3 (*target)(BedroomGame&);
  } drops[] = {
      {"on the rug", 2, [](BedroomGame&) { return Vec3{3.0f, -2.6f, 0}; }},
      {"on another shape's hole", 2, [](BedroomGame& g) { return g.at(g.hole(5)); }},
      {"just outside its own hole", 2, [](BedroomGame& g) { return g.at(g.hole(2)) + Vec3{0.08f, 0.08f, 0}; }},
      {"off the screen's edge", 5, [](BedroomGame&) { return Vec3{7.0f, 4.0f, 0}; }},
  };
  // Piece 2 serves three rows in turn, so each of them also relies on the previous drop having put
  // it back, still draggable.
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.where);
    GameObject& p = piece(drop.n);
    const Vec3 home = p.transform().localPosition();
    carry(drop.n, drop.target(*this));
    EXPECT_EQ(picture(p).sortingOrder(), MatchDrag::kHeldOrder) << "drawn above everything while held";
    release();
    EXPECT_EQ(p.transform().localPosition(), home);
    EXPECT_EQ(picture(p).sortingOrder(), 5);
    EXPECT_NE(p.getComponent<MiniGameBedroomDrag>(), nullptr);
    EXPECT_FALSE(CameraController::stop);
  }
  EXPECT_EQ(matched(), 0);
  match(2);
  EXPECT_EQ(matched(), 1) << "the piece that went back can still be matched";
}

TEST_F(BedroomGame, APiecePressedAndLetGoWithoutMovingStaysWhereItWas) {
  waitForPlay();
  const Vec3 home = at(piece(3));
  // The grip is off centre on purpose: a piece that snapped its middle to the finger would shift
  // by 0.3 and -0.2.
  press(home + Vec3{0.3f, -0.2f, 0});
  release();
  EXPECT_EQ(at(piece(3)), home);
  EXPECT_EQ(picture(piece(3)).sortingOrder(), 5);
}

TEST_F(BedroomGame, ThePieceIsTakenWhereverTheFingerHoldsIt) {
  // The piece follows the finger at the offset it was picked up at, so a piece held by its edge
  // is taken when the piece, not the finger, reaches its hole.
  waitForPlay();
  const Vec3 grip{0.45f, -0.4f, 0};
  const Vec3 from = at(piece(6));
  press(from + grip);
  // The finger is half a grip short, which leaves the piece 0.225 and 0.2 away from its hole, far
  // outside the window.
  moveTo(at(hole(6)) + grip * 0.5f);
  EXPECT_NE(piece(6).getComponent<MiniGameBedroomDrag>(), nullptr) << "the piece is not there yet";
  // With the full grip added, the piece itself is 0.02 and 0.03 off, which is inside the window
  // although the finger is not.
  moveTo(at(hole(6)) + grip + Vec3{0.02f, -0.03f, 0});
  EXPECT_EQ(piece(6).getComponent<MiniGameBedroomDrag>(), nullptr);
  release();
}

TEST_F(BedroomGame, NextShowsOnceAfterTheSixthMatchStaysAndLeadsToTheRoomSelection) {
  waitForPlay();
  // The mixed order has piece 6 matched third, so the button has to follow the number of matches
  // and not a particular piece.
  for (int n : {4, 2, 6, 1, 5}) {
    match(n);
    wait(0.2f);
    EXPECT_FALSE(nextButton().activeSelf()) << matched() << " matched";
  }
  EXPECT_TRUE(game().Stop);
  match(3);
  EXPECT_TRUE(nextButton().activeSelf());
  // Stop holds from the start through five matches and clears with the sixth, together with the
  // button's appearance.
  EXPECT_FALSE(game().Stop);
  wait(3.0f);
  EXPECT_TRUE(nextButton().activeSelf()) << "never hidden again";
  expectNextLeadsToTheRoomSelection(world, "BedroomMiniGame");
}

// The window check works on two positions alone, so this test needs no scene or fixture. The
// offset with z = 3 still matches because depth is ignored, and the one at -0.2 on both axes would
// pass if the signed difference were compared instead of its size.
TEST(BedroomMatchWindow, StrictlyWithinFiveHundredthsOnBothAxes) {
  const Vec3 hole{1.0f, -2.0f, 0};
  const struct {
    Vec3 offset;
    bool match;
  } cases[] = {
      {{0, 0, 0}, true},         {{0.049f, -0.049f, 0}, true}, {{-0.04f, 0.04f, 3}, true},
      {{0.05f, 0, 0}, false},    {{0, -0.05f, 0}, false},      {{0.06f, 0, 0}, false},
      {{0, 0.06f, 0}, false},    {{0.04f, 0.06f, 0}, false},   {{-0.2f, -0.2f, 0}, false},
  };
  for (const auto& c : cases) {
    // The sum is the piece's place; exactly 0.05 off lands on the window's edge.
    const Vec3 piece = hole + c.offset;
    EXPECT_EQ(MatchDrag::withinWindow(piece, hole, MiniGameBedroomDrag::kMatchWindow), c.match)
        << c.offset.x << ", " << c.offset.y;
  }
}

}  // namespace
}  // namespace mh::test
