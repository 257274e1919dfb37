// The juicer, the glass, the teapot, the sink and the stove, with a finger through the input:
// a fruit in the slot goes home and the jug fills with juice from the juicer's own picture; the
// jug pours it into a glass that is not full and goes home empty; the teapot pours and goes
// home; a pot fills with water; wood goes into the fire, which burns and crackles.
#include <gtest/gtest.h>

#include <cmath>

#include "core/interaction/Interactable.h"
#include "core/interaction/PlacingObjectData.h"
#include "minigames/kitchen/FruitEffect.h"
#include "minigames/kitchen/JuiceAnim.h"
#include "minigames/kitchen/KitchenReactionsFixture.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LogLines.h"

namespace mh::test {
namespace {

constexpr const char* kJug = "Room/Jug";
constexpr const char* kGlass = "Room/Glass1";

// Helpers for reading the juicer, glass and fire by path. The two that set up a pour, fillTheJug
// and slot, only prepare or locate; the reactions themselves run in the frames that drag and wait
// advance.
class JuiceAndTeaTest : public KitchenReactionsTest {
 protected:
  // Degrees about the screen axis, between -180 and 180.
  float zAngle(std::string_view path) {
    // Adding 540 (180 plus a full turn) before the remainder and taking 180 off after it folds an
    // angle such as 315 into -45: 855 leaves 135, less 180. Without this a lid turned backwards
    // would read as a large positive angle and the "below -45" check would fail.
    const float z = std::fmod(the(path).transform().eulerAngles().z + 540.0f, 360.0f) - 180.0f;
    // Half a turn folds to -180 (720 leaves 0), so it is reported as 180 and has one value only.
    return z == -180.0f ? 180.0f : z;
  }
  bool draggable(std::string_view path) { return itemOf(path).isAllowToDrag; }
  bool emitting(std::string_view path) { return the(path).getComponent<ParticleSystem>()->isEmitting(); }
  const std::string& pictureShown() { return the("Room/Jug/Fruits").getComponent<SpriteRenderer>()->sprite->path(); }
  // Sets just the juice's alpha and skips the juicer, so the slot's region stays as it was; a test
  // that needs it closed must close it itself.
  void fillTheJug() { picture("Room/Jug/Juice").setColor(Color{1, 1, 1, 1}); }
  Vec3 slot() { return at("Room/Jug/FruitCatch/P"); }
};

TEST_F(JuiceAndTeaTest, AFruitInTheSlotGoesHomeAndTheJugFillsWithJuiceFromTheJuicersOwnPicture) {
  // The order matters: Plum expects the picture that Vegetable1 set in the pass before it.
  const struct {
    const char* fruit;
    const char* picture;
  } cases[] = {
      {"Frige_Food18", FruitEffect::kFoodPicture},
      {"Vegetable1", FruitEffect::kVegetablePicture},
      {"Plum", FruitEffect::kVegetablePicture},  // any other keeps the picture before it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fruit);
    const std::string path = std::string("Room/") + c.fruit;
    const Vec3 home = at(path);
    // The fruit of the pass before switched the slot off, so it has to be opened again, and the
    // juice hidden, or the alpha of 1 at the end could be left over from that pass.
    regionOf("Room/Jug/FruitCatch").setEnabled(true);
    picture("Room/Jug/Juice").setColor(Color{1, 1, 1, 0});
    drag(home, slot());
    EXPECT_TRUE(regionOf("Room/Jug/FruitCatch").isTouchedObjectReset) << "the fruit touched the slot";
    wait(0.4f);
    EXPECT_FALSE(regionOn("Room/Jug/FruitCatch")) << "no second fruit until the juice is poured";
    EXPECT_EQ(pictureShown(), c.picture);
    EXPECT_LT(zAngle("Room/Jug/JuicerMachineJugLid"), -45.0f) << "the lid opens";
    EXPECT_EQ(alpha("Room/Jug/Fruits"), 1.0f);
    // Two seconds after the drop in all, by which time the lid, the fruit and the juice have
    // finished moving.
    wait(1.6f);
    EXPECT_EQ(at(path), home) << "the fruit itself went home";
    EXPECT_EQ(the(path).transform().localScale(), itemOf(path).originalScale);
    EXPECT_NEAR(zAngle("Room/Jug/JuicerMachineJugLid"), 0.0f, 0.01f) << "and the lid has closed";
    EXPECT_EQ(the("Room/Jug/Fruits").transform().localPosition(), Vec3(0.07f, 0.37f, 0)) << "dropped in";
    EXPECT_EQ(alpha("Room/Jug/Fruits"), 0.0f);
    EXPECT_EQ(alpha("Room/Jug/Juice"), 1.0f);
    EXPECT_GE(countLogged(c.fruit), 1);
  }
}

TEST_F(JuiceAndTeaTest, TheGlassTakesTheJugOnlyWhenItIsNotFullAndTheJugHoldsJuice) {
  // In the first four rows the region starts opposite to what is expected, so a pass proves that
  // it was switched. A half-full glass (0.5) still takes the jug. The last two rows start from
  // both states to show that neither is changed.
  const struct {
    float glass, jug;
    bool before, after;
  } cases[] = {
      {1, 0, true, false}, {0, 1, false, true}, {0, 0, true, false}, {0.5f, 1, false, true},
      {1, 1, true, true},  {1, 1, false, false},  // full glass, full jug: left as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "glass " << c.glass << ", jug " << c.jug << ", on " << c.before);
    picture("Room/Glass1/Glass/GlassJuice").setColor(Color{1, 1, 1, c.glass});
    picture("Room/Jug/Juice").setColor(Color{1, 1, 1, c.jug});
    regionOf("Room/Glass1/Glass").setEnabled(c.before);
    // One frame is enough for the region to follow the two alphas.
    wait(kFrame);
    EXPECT_EQ(regionOn("Room/Glass1/Glass"), c.after);
  }
}

TEST_F(JuiceAndTeaTest, TheJugPoursIntoTheGlassWhichNeitherCanBeTakenFromThenGoesHomeEmpty) {
  fillTheJug();
  // Closed as it is after a fruit, so that finding it open at the end shows the pour opened it.
  regionOf("Room/Jug/FruitCatch").setEnabled(false);
  // The glass's region needs a frame to notice the full jug before the jug is dragged there.
  wait(kFrame);
  drag(at(kJug), at("Room/Glass1/Glass/Point"));
  wait(0.3f + 0.25f);
  EXPECT_FALSE(draggable(kJug));
  EXPECT_FALSE(draggable(kGlass));
  EXPECT_NEAR(zAngle(kJug), 77.21f, 0.01f);
  EXPECT_EQ(the(kJug).transform().localPosition(), Vec3(0.938f, 0.45f, 0));
  EXPECT_TRUE(emitting("Room/Jug/TeaP"));
  EXPECT_TRUE(playing("Room/WaterSoundLoop"));
  // A finger on the jug while it pours takes nothing.
  const Vec3 pouring = at(kJug);
  // Starts from the jug's tilted place, where a draggable jug would be picked up and moved.
  drag(pouring, pouring + Vec3{-1, -1, 0});
  EXPECT_EQ(at(kJug), pouring);
  wait(0.6f);
  EXPECT_EQ(picture("Room/Glass1/Glass/GlassJuice").color(), JuiceAnim::kJuiceColour) << "the glass is full";
  wait(2.5f);
  EXPECT_EQ(the(kJug).transform().parent(), nullptr) << "back at the root";
  // Home is a fixed place here, whereas the empty jug below is compared with where it was picked
  // up.
  EXPECT_EQ(at(kJug), Vec3(4.031f, 0.299f, 0));
  EXPECT_NEAR(zAngle(kJug), 0.0f, 0.01f);
  EXPECT_EQ(the(kJug).getComponent<SpriteRenderer>()->sortingOrder(), 7);
  EXPECT_TRUE(draggable(kJug));
  EXPECT_TRUE(draggable(kGlass));
  EXPECT_TRUE(regionOn("Room/Jug/FruitCatch")) << "the juicer takes fruit again";
  // Full glass and empty jug are the first row of the table above, which switches the region off.
  EXPECT_FALSE(regionOn("Room/Glass1/Glass"));
  EXPECT_EQ(alpha("Room/Jug/Juice"), 0.0f) << "the jug is empty";
}

TEST_F(JuiceAndTeaTest, AnEmptyJugCannotBePouredAndGoesBackWhereItWas) {
  wait(kFrame);
  // The jug starts empty, so the region must already be off or the drag would prove nothing.
  ASSERT_FALSE(regionOn("Room/Glass1/Glass"));
  const Vec3 home = at(kJug);
  drag(home, at("Room/Glass1/Glass/Point"));
  settle();
  EXPECT_EQ(at(kJug), home);
  EXPECT_TRUE(draggable(kJug));
  EXPECT_FALSE(playing("Room/WaterSoundLoop"));
}

TEST_F(JuiceAndTeaTest, TheTeapotPoursIntoTheCupWhichNeitherCanBeTakenFromThenGoesHome) {
  Log::clear();
  drag(at("Room/Teapot"), at("Room/Cup/P"));
  wait(0.55f);
  EXPECT_EQ(countLogged("asdf"), 1);
  EXPECT_FALSE(draggable("Room/Teapot"));
  EXPECT_FALSE(draggable("Room/Cup")) << "the cup holding it";
  EXPECT_NEAR(zAngle("Room/Teapot"), 77.06f, 0.01f);
  EXPECT_EQ(the("Room/Teapot").transform().localPosition(), Vec3(1.216f, 0.621f, 0));
  EXPECT_TRUE(emitting("Room/Teapot/Stream"));
  EXPECT_TRUE(playing("Room/WaterSoundLoop"));
  wait(3.0f);
  EXPECT_EQ(the("Room/Teapot").transform().parent(), nullptr);
  EXPECT_EQ(at("Room/Teapot"), Vec3(-3.077f, -2.35f, 0));
  EXPECT_EQ(the("Room/Teapot").getComponent<SpriteRenderer>()->sortingOrder(), 7);
  // With no parent left, the local scale is the size in the room, so nothing of the cup's scale
  // remains.
  EXPECT_EQ(the("Room/Teapot").transform().localScale(), itemOf("Room/Teapot").originalScale) << "at its own size";
  EXPECT_TRUE(draggable("Room/Teapot"));
  EXPECT_TRUE(draggable("Room/Cup"));
}

TEST_F(JuiceAndTeaTest, APotInTheSinkFillsWithWaterOverTwoSeconds) {
  Transform& water = the("Room/Pot/WaterLevel").transform();
  drag(at("Room/Pot"), at("Room/Sink/P1"));
  // About 0.3 s to reach the sink, then one of the two seconds of filling. The level rises about
  // 0.57 a second, so the tolerance of 0.05 allows some 0.09 s of drift.
  wait(0.3f + 1.0f);
  EXPECT_NEAR(water.localScale().y, 1.131383f / 2, 0.05f) << "half way";
  wait(1.2f);
  EXPECT_EQ(water.localScale(), Vec3(0.8844986f, 1.131383f, 0));
}

TEST_F(JuiceAndTeaTest, WoodPutIntoTheFireGoesHomeAndTheFireBurnsAndCrackles) {
  Log::clear();
  const Vec3 home = at("Room/Wood");
  drag(home, at("Room/FireArea/P1"));
  // Checked before any further wait: the touch and the log line come with the release, the fire
  // only later.
  EXPECT_TRUE(regionOf("Room/FireArea").isTouchedObjectReset);
  EXPECT_EQ(countLogged("Wood"), 1);
  wait(0.4f);
  EXPECT_TRUE(emitting("Room/Fire"));
  EXPECT_TRUE(playing("Room/FireP"));
  settle();
  EXPECT_EQ(at("Room/Wood"), home);
}

TEST_F(JuiceAndTeaTest, AReactionSwitchedOffHearsNothing) {
  // The reaction is picked out by its type name, so this test needs no header for it.
  for (Component* c : the("Room/Sink").getComponents<Component>())
    if (c->typeName() == "Water") c->setEnabled(false);
  drag(at("Room/Pot"), at("Room/Sink/P1"));
  // As long as the filling test waits in total (0.3 + 1.0 + 1.2), so a reaction still listening
  // would have filled the pot by now.
  wait(2.5f);
  EXPECT_EQ(the("Room/Pot/WaterLevel").transform().localScale().y, 0.0f);
}

}  // namespace
}  // namespace mh::test
