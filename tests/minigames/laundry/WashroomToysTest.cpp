// The washroom's own toys, played in the real room with a finger: the hand shower, the dust and
// the sponge, the light switch, the toilet lid, the guide arrow and the towel stand that keeps
// what is hung on it, and the laundry basket that keeps the shirt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interaction/Interactable.h"
#include "minigames/laundry/ArrowBtn.h"
#include "minigames/laundry/CleaningDust.h"
#include "minigames/laundry/ShowerDrag.h"
#include "minigames/laundry/WashroomFixture.h"
#include "minigames/laundry/WashroomLightBtn.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

constexpr const char* kShower = "Washroom/HandShower";
constexpr const char* kCleaner = "Washroom/WallShelf/Point3/Cleaner";
constexpr const char* kTowel = "Washroom/TowelHook/Point1/Towel";

class WashroomToys : public WashroomTest {
 protected:
  bool spraying() {
    const bool particles = object("Washroom/HandShower/WaterP").getComponent<ParticleSystem>()->isEmitting();
    const bool sound = object("Washroom/WaterSoundLoop1").getComponent<AudioSource>()->isPlaying();
    EXPECT_EQ(particles, sound) << "the water and its sound go together";
    return particles;
  }
  // Which of the shower's pictures show: the held shower, the cradle with it, the hose, the
  // empty cradle.
  std::vector<float> showerPictures() {
    return {alphaOf(kShower), alphaOf("Washroom/Shower"), alphaOf("Washroom/Shower/Hose"), alphaOf("Washroom/ShowerF")};
  }
};

TEST_F(WashroomToys, TheShowerSpraysWhileHeldEvenWithoutMovingAndStopsInItsCradle) {
  const Vec3 cradle = object(kShower).transform().position();
  EXPECT_FALSE(spraying());
  EXPECT_EQ(showerPictures(), (std::vector<float>{0, 1, 1, 0}));
  press(cradle + Vec3(0, 0.2f, 0));
  wait(0.5f);
  EXPECT_TRUE(spraying());
  EXPECT_EQ(showerPictures(), (std::vector<float>{1, 0, 0, 1}));
  EXPECT_GT(object("Washroom/HandShower/WaterP").getComponent<ParticleSystem>()->particleCount(), 0);
  release();
  EXPECT_FALSE(spraying());
  EXPECT_EQ(showerPictures(), (std::vector<float>{0, 1, 1, 0}));
  EXPECT_EQ(object(kShower).transform().position(), cradle);
}

TEST_F(WashroomToys, TheShowerStaysInItsRectangleAndFollowsTheFingerBackIn) {
  const Vec3 cradle = object(kShower).transform().position();
  // The finger holds the shower 0.2 above its spray face; where the face ends up for each place.
  const Vec3 grip{0, 0.2f, 0};
  const struct {
    Vec2 finger;
    Vec2 shower;
  } rows[] = {
      {{-1.2f, -1.0f}, {-1.2f, -1.2f}},                                          // inside
      {{-4.5f, -1.0f}, {ShowerDrag::kMinX, -1.2f}},                               // far left
      {{2.0f, 1.5f}, {ShowerDrag::kMaxX, ShowerDrag::kMaxY}},                     // up and right
      {{-1.6f, -2.9f}, {-1.6f, ShowerDrag::kMinY}},                               // down in the bath
      {{-1.0f, -0.6f}, {-1.0f, -0.8f}},                                           // and back inside
  };
  press(cradle + grip);
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "finger at " << row.finger.x << ", " << row.finger.y);
    moveTo(Vec3(row.finger, 0));
    const Vec3 at = object(kShower).transform().position();
    EXPECT_NEAR(at.x, row.shower.x, 1e-3f);
    EXPECT_NEAR(at.y, row.shower.y, 1e-3f);
    EXPECT_EQ(at.z, 0.0f);
    EXPECT_TRUE(spraying());
  }
  release();
  EXPECT_EQ(object(kShower).transform().position(), cradle);
}

TEST_F(WashroomToys, DustFadesOnlyWhileTheSpongeRubsAndTwentyWipesClearIt) {
  GameObject& spot = object("Washroom/Dust2");
  GameObject& sponge = object(kCleaner);
  const Vec3 at = spot.transform().position();
  // The sponge lifted off its shelf and laid on the spot, then held still.
  press(sponge.transform().position() + Vec3(0, 0.3f, 0));
  moveTo(at + Vec3(0, 0.3f, 0));
  wait(0.2f);
  const float touched = spot.getComponent<SpriteRenderer>()->color().a;
  EXPECT_LT(touched, 1.0f) << "arriving over the spot is a rub";
  wait(2.0f);
  EXPECT_FLOAT_EQ(spot.getComponent<SpriteRenderer>()->color().a, touched) << "a sponge held still wipes nothing";

  // Rubbing: every wipe takes a twentieth, and no wipe is ever more than one.
  release();
  settle();
  ASSERT_EQ(spot.getComponent<SpriteRenderer>()->color().a, touched);
  press(sponge.transform().position() + Vec3(0, 0.2f, 0));
  int wipes = 0;
  float last = 1.0f;
  spot.getComponent<SpriteRenderer>()->setColor({1, 1, 1, 1});
  for (int i = 0; i < 400 && spot.getComponent<CleaningDust>(); ++i) {
    moveTo(at + Vec3(i % 2 ? 0.25f : -0.25f, 0.3f, 0));
    const float now = spot.getComponent<SpriteRenderer>()->color().a;
    if (now < last) {
      ++wipes;
      EXPECT_NEAR(last - now, CleaningDust::kWipe, 1e-4f) << "wipe " << wipes;
    }
    last = now;
  }
  EXPECT_EQ(wipes, 20);
  EXPECT_EQ(last, 0.0f);
  // Cleared for good: the spot has no box, body nor dust left, and more rubbing changes nothing.
  EXPECT_EQ(spot.getComponent<CleaningDust>(), nullptr);
  EXPECT_EQ(spot.getComponent<BoxCollider3D>(), nullptr);
  EXPECT_EQ(spot.getComponent<Rigidbody3D>(), nullptr);
  for (int i = 0; i < 20; ++i) moveTo(at + Vec3(i % 2 ? 0.25f : -0.25f, 0.3f, 0));
  EXPECT_EQ(spot.getComponent<SpriteRenderer>()->color().a, 0.0f);
  release();
}

TEST_F(WashroomToys, OnlyTheCleanerWipes) {
  // The soap is rubbed over the spot by the sink's foot and nothing fades.
  GameObject& spot = object("Washroom/Dust3");
  const Vec3 at = spot.transform().position();
  press(object("Washroom/Vanity/Sink/Point1/Soap").transform().position() + Vec3(0, 0.15f, 0));
  for (int i = 0; i < 60; ++i) moveTo(at + Vec3(i % 2 ? 0.25f : -0.25f, 0.15f, 0));
  release();
  EXPECT_EQ(spot.getComponent<SpriteRenderer>()->color().a, 1.0f);
}

TEST_F(WashroomToys, TwoPressesOnTheSwitchBringTheLightBack) {
  SoundRecorder& sounds = SoundRecorder::install(world);
  lookAt(4.0f);
  const Vec3 button = object("Washroom/LightBTN").transform().position();
  const struct {
    int pressCount;
    float darkness;
    const char* sprite;
  } afterPress[] = {{1, 0.7f, "WashroomScene/LightBtn1"}, {0, 0.0f, "WashroomScene/LightBtn0"}};
  for (const auto& want : afterPress) {
    press(button);
    release();
    const Color dark = spriteOf("Washroom/LightOff").color();
    EXPECT_EQ(object("Washroom/LightBTN").getComponent<WashroomLightBtn>()->PressCount, want.pressCount);
    EXPECT_EQ(dark.r + dark.g + dark.b, 0.0f) << "the room darkens to black";
    EXPECT_FLOAT_EQ(dark.a, want.darkness);
    EXPECT_EQ(spriteOf("Washroom/LightBTN").sprite->path(), want.sprite);
  }
  EXPECT_EQ(sounds.count("WashroomScene/Switch"), 2);
}

TEST_F(WashroomToys, TheLidSwapsOnItsOwnPictureOnly) {
  SoundRecorder& sounds = SoundRecorder::install(world);
  lookAt(-3.0f);
  GameObject& closed = object("Washroom/Toilet/CommodLid0");
  GameObject& open = object("Washroom/Toilet/CommodLid1");
  const Vec3 lid = closed.transform().position();
  // Where the lifted lid would stand, and the toilet's bowl below the shut lid: not the lid.
  for (const Vec3 elsewhere : {lid + Vec3(0, 0.9f, 0), lid + Vec3(0, -0.6f, 0)}) {
    press(elsewhere);
    release();
  }
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_FALSE(open.activeSelf());
  EXPECT_EQ(sounds.count("WashroomScene/ToiletLid"), 0);
  const bool shownAfterTap[] = {false, true, false};
  for (const bool closedShows : shownAfterTap) {
    press(lid);
    release();
    EXPECT_EQ(closed.activeSelf(), closedShows);
    EXPECT_EQ(open.activeSelf(), !closedShows);
  }
  EXPECT_EQ(sounds.count("WashroomScene/ToiletLid"), 3);
}

TEST_F(WashroomToys, TheLidWaitsForTheCurtain) {
  // Entered again, the room opens behind its closed curtain: a tap on the lid lands on the
  // curtain, as any touch would, and lifts nothing.
  ASSERT_EQ(world.scenes().loadNow("WashroomScene"), std::vector<std::string>{});
  world.frame(kFrame);
  lookAt(-3.0f);
  const Vec3 lid = object("Washroom/Toilet/CommodLid0").transform().position();
  press(lid);
  release();
  EXPECT_TRUE(object("Washroom/Toilet/CommodLid0").activeSelf());
  wait(kCurtainOpens);
  press(lid);
  release();
  EXPECT_FALSE(object("Washroom/Toilet/CommodLid0").activeSelf());
}

TEST_F(WashroomToys, TheArrowShowsWhereTheTowelGoesWhileItIsCarried) {
  lookAt(3.0f);
  GameObject& towel = object(kTowel);
  const auto* picture = towel.getComponent<SpriteRenderer>();
  const Vec3 hook = towel.transform().position();
  EXPECT_EQ(alphaOf("Arrow"), 0.0f);
  press(hook + Vec3(0, -0.5f, 0));
  EXPECT_EQ(alphaOf("Arrow"), 1.0f);
  EXPECT_NEAR(arrowAt().x, ArrowBtn::kPlaceX, 1e-4f);
  EXPECT_NEAR(arrowAt().y, ArrowBtn::kPlaceY, 1e-4f);
  wait(0.5f);
  EXPECT_LT(arrowAt().y, ArrowBtn::kPlaceY - 0.1f) << "it bobs";
  moveTo(hook + Vec3(-0.6f, -0.9f, 0));
  release();
  EXPECT_EQ(arrowAt().x, ArrowBtn::kAwayX) << "lifted over the towel, the arrow goes out of sight";
  settle();

  // Held by its hem, the towel shrinks as it is lifted (things high up are smaller): the finger
  // lifts below it, and the arrow keeps pointing.
  const Vec3 now = towel.transform().position();
  const float hem = 0.92f * picture->bounds().size.y;
  press(now + Vec3(0, -hem, 0));
  moveTo(now + Vec3(-0.1f, 0.5f - hem, 0));
  ASSERT_GT(picture->bounds().min().y, now.y + 0.5f - hem) << "the finger is off the towel";
  release();
  EXPECT_NEAR(arrowAt().x, ArrowBtn::kPlaceX, 1e-4f);
  EXPECT_EQ(alphaOf("Arrow"), 1.0f);
  // Pointed three times, it has one bob: the old ones do not pile up.
  wait(0.1f);
  EXPECT_EQ(world.tweens().activeCount(object("Arrow")), 1);
}

TEST_F(WashroomToys, ATowelHungOnTheStandStaysThereNarrower) {
  lookAt(3.0f);
  GameObject& towel = object(kTowel);
  const Vec3 rail = object("Washroom/TowelStand/Rail/Point1").transform().position();
  // Held half a unit below its top, let go with its top just under the rail.
  const Vec3 from = towel.transform().position() + Vec3(0, -0.5f, 0);
  drag(from, rail + Vec3(0, -0.6f, 0));
  settle();
  EXPECT_EQ(towel.transform().parent(), nullptr) << "it leaves the rail's point";
  EXPECT_NEAR(towel.transform().position().x, rail.x, 1e-3f);
  EXPECT_NEAR(towel.transform().position().y, rail.y, 1e-3f);
  // As narrow as three quarters of its length, at the rail's size (it keeps its size in the world).
  const Vec3 size = towel.transform().lossyScale();
  const float railScale = object("Washroom/TowelStand/Rail/Point1").transform().lossyScale().y;
  EXPECT_NEAR(size.y, railScale, 1e-4f);
  EXPECT_NEAR(size.x, 0.75f * railScale, 1e-4f);
  EXPECT_EQ(towel.getComponent<ArrowBtn>(), nullptr);
  EXPECT_FALSE(towel.getComponent<Interactable>()->isAllowToDrag);
  // A press on it now neither lifts it nor brings the arrow.
  object("Arrow").getComponent<SpriteRenderer>()->setColor({1, 1, 1, 0});
  drag(rail + Vec3(0, -0.5f, 0), rail + Vec3(-2, -1, 0));
  settle();
  EXPECT_NEAR(towel.transform().position().x, rail.x, 1e-3f);
  EXPECT_EQ(alphaOf("Arrow"), 0.0f);
}

TEST_F(WashroomToys, TheShirtStaysInTheBasketOnceItTouchesItsFront) {
  lookAt(-4.68f);
  const Vec3 front = object("Washroom/LaundryBasket/ClothBaskitFront").transform().position();
  // The slippers pass the front and can be carried on; the shirt cannot, once it has touched it.
  for (const char* path : {"Washroom/Slippers", "Washroom/Cloth1"}) {
    SCOPED_TRACE(path);
    Interactable& thing = item(path);
    drag(thing.transform().position() + Vec3(0, 0.3f, 0), front + Vec3(0, 0.5f, 0));
    settle();
    EXPECT_EQ(thing.isAllowToDrag, std::string(path) == "Washroom/Slippers");
  }
}

}  // namespace
}  // namespace mh::test
