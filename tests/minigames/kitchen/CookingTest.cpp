// The pan and the cold spot, with a finger through the input: meat browns while it sizzles,
// stops when it leaves the pan, and is raw again in the freezer; a slice browns ten times
// faster and quietly; the freezer empties the glass.
#include <gtest/gtest.h>

#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "minigames/kitchen/Cooking.h"
#include "minigames/kitchen/KitchenReactionsFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LogLines.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

class CookingTest : public KitchenReactionsTest {
 protected:
  float brown() { return alpha("Room/Meat/Cooked"); }
  void setBrown(float a) { picture("Room/Meat/Cooked").setColor(Color{1, 1, 1, a}); }
  Vec3 pan() { return at("Room/Pan/P1"); }
};

TEST_F(CookingTest, MeatBrownsStepByStepWhileItSizzlesAndTheSizzleStopsWhenItIsDone) {
  drag(at("Room/Meat"), pan());
  // The release waits 0.05 s, the glide takes 0.25 s, then the pan waits 0.1 s.
  wait(0.3f);
  EXPECT_EQ(brown(), 0.0f);
  EXPECT_FALSE(playing("Room/FrySound"));
  int steps = 0;
  float before = brown();
  while (brown() < 1.0f && steps < 400) {
    wait(kFrame);
    if (brown() == before) continue;
    // One step a frame; only the last may be shorter, where it meets 1.
    if (brown() < 1.0f) {
      EXPECT_NEAR(brown() - before, 0.005f, 1e-4f) << "at " << brown();
    }
    EXPECT_TRUE(playing("Room/FrySound")) << "sizzling at " << brown();
    before = brown();
    ++steps;
  }
  EXPECT_GE(steps, 199);
  EXPECT_LE(steps, 201);
  EXPECT_EQ(brown(), 1.0f) << "fully cooked, and no more than that";
  wait(0.1f);
  EXPECT_FALSE(playing("Room/FrySound"));
  EXPECT_GE(countLogged("P1"), 1) << "the point is logged";
}

TEST_F(CookingTest, MeatTakenOffThePanStopsCookingAndFinishesFromWhereItStoppedNextTime) {
  drag(at("Room/Meat"), pan());
  wait(1.0f);
  const float halfway = brown();
  ASSERT_GT(halfway, 0.1f);
  ASSERT_LT(halfway, 0.9f);
  press(at("Room/Meat"));
  moveTo(at("Room/Meat") + Vec3{0, -1.5f, 0});
  wait(0.5f);
  const float held = brown();
  EXPECT_NEAR(held, halfway, 0.03f) << "no browning in the hand";
  EXPECT_FALSE(playing("Room/FrySound")) << "no sizzle with nothing on the pan";
  moveTo(pan());
  release();
  wait(0.45f);
  EXPECT_NEAR(brown(), held, 0.03f) << "back on the pan it goes on from where it was";
  wait(4.0f);
  EXPECT_EQ(brown(), 1.0f);
  EXPECT_FALSE(playing("Room/FrySound"));
}

TEST_F(CookingTest, CookedMeatPutBackStartsTheSizzleAndStopsItAtOnce) {
  SoundRecorder& sounds = SoundRecorder::install(world);
  setBrown(1.0f);
  drag(at("Room/Meat"), pan());
  wait(0.5f);
  EXPECT_EQ(sounds.count("Shared/Sizzle"), 1);
  EXPECT_FALSE(playing("Room/FrySound"));
  EXPECT_EQ(brown(), 1.0f);
}

TEST_F(CookingTest, ASliceOnAPointsSecondPlaceBrownsTenTimesFasterWithoutASound) {
  // A point holds something else first (a slice put there by the room's own set-up, say).
  Transform& point = the("Room/Pan/P2").transform();
  GameObject& dish = world.createObject("Dish", &point);
  GameObject& slice = world.createObject("Slice", &point);
  slice.setTag(Cooking::kSliceTag);
  GameObject& overlay = world.createObject("Browned", &slice.transform());
  Renderer& browned = overlay.addComponent<SpriteRenderer>();
  browned.setColor(Color{1, 1, 1, 0});
  (void)dish;
  the("Room/Pan").getComponent<Cooking>()->StartEffect(&point);
  wait(0.1f);
  int steps = 0;
  while (browned.color().a < 1.0f && steps < 100) {
    wait(kFrame);
    ++steps;
  }
  EXPECT_GE(steps, 19);
  EXPECT_LE(steps, 22);
  EXPECT_FALSE(playing("Room/FrySound"));
}

TEST_F(CookingTest, TheFreezerMakesCookedMeatRawAtOnceAndCookingAgainStartsFromRaw) {
  setBrown(1.0f);
  drag(at("Room/Meat"), at("Room/Freezer/P1"));
  wait(0.3f);
  EXPECT_EQ(brown(), 0.0f);
  EXPECT_GE(countLogged("Meat"), 1) << "the item put there is logged";
  drag(at("Room/Meat"), pan());
  wait(0.38f + 10 * kFrame);
  EXPECT_GT(brown(), 0.0f);
  EXPECT_LT(brown(), 0.1f);
}

TEST_F(CookingTest, TheFreezerEmptiesTheGlassPutThere) {
  Renderer& juice = picture("Room/Glass1/Glass/GlassJuice");
  juice.setColor(Color{0.5725f, 1, 0, 1});
  the("Room/Glass1").getComponent<Interactable>()->arrayOfAreasToCollideWith.push_back(
      the("Room/Freezer").getComponent<Collider2D>()->ref<Collider2D>());
  Log::clear();
  drag(at("Room/Glass1"), at("Room/Freezer/P2"));
  wait(0.3f);
  EXPECT_EQ(juice.color(), (Color{1, 1, 1, 0}));
  EXPECT_EQ(countLogged("Glass1"), 1);
  EXPECT_EQ(countLogged("Glass"), 2) << "and the glass inside it";
}

}  // namespace
}  // namespace mh::test
