// The laundry game played in its real scene with a finger, step by step: what each step does,
// and that every action out of its turn only sends the thing back (or does nothing at all).
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "decorations/ScaleBtnEffect.h"
#include "minigames/laundry/ClothWash.h"
#include "minigames/laundry/DragCloth.h"
#include "minigames/laundry/MachineDoorBtn.h"
#include "core/KitchenFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace mh::test {
namespace {

constexpr Vec3 kOpening{0.05f, -0.4f, 0};
constexpr Vec3 kBasket{3.3f, -0.55f, 0};
// Where a finger drags the bucket and the bottles to be inside their zones.
constexpr Vec3 kIntoBucketZone{0.3f, 0.0f, 0};
constexpr Vec3 kIntoInlet{-0.9f, 1.8f, 0};

class ClothWashGame : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    ASSERT_EQ(world.scenes().loadNow("ClothWash"), std::vector<std::string>{});
    world.frame(kFrame);
    wait(0.6f);  // the clothes can be carried half a second in
  }

  // By name, wherever it is now (a cloth moves into the heap and into the basket).
  GameObject& thing(const std::string& name) {
    GameObject* o = world.find(name);
    if (!o) throw std::runtime_error("no " + name);
    return *o;
  }
  GameObject& cloth(int n) { return thing(ClothWash::clothName(n)); }
  ClothWash& game() { return *ClothWash::find(world); }
  int orderOf(GameObject& o) { return o.getComponent<SpriteRenderer>()->sortingOrder(); }
  float alphaOf(const char* name) { return thing(name).getComponent<SpriteRenderer>()->color().a; }
  Vec3 at(GameObject& o) { return o.transform().position(); }
  // The arrow points at (x, y) when it stands there or a little below, bobbing.
  ::testing::AssertionResult arrowAt(float x, float y) {
    const Vec3 a = thing("Arrow").transform().position();
    if (std::abs(a.x - x) < 1e-4f && a.y <= y + 1e-4f && a.y >= y - 0.2f - 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the arrow is at " << a.x << ", " << a.y;
  }
  bool arrowShows() { return alphaOf("Arrow") == 1.0f; }
  // Where a finger presses a thing: its collider's middle.
  Vec3 grip(GameObject& o) { return o.getComponent<BoxCollider2D>()->bounds().center; }
  void carry(GameObject& o, Vec3 to) { drag(grip(o), to + (grip(o) - at(o))); }
  void tap(Vec3 worldPoint) {
    press(worldPoint);
    release();
  }

  void loadTheMachine() {
    for (int n = 1; n <= ClothWash::kCloths; ++n) {
      drag(grip(cloth(n)), kOpening);
      wait(0.1f);
    }
  }
  // Each step until the knob may be turned, each waiting for its chain.
  void pourTheWater() {
    wait(1.2f);
    carry(thing("Balti"), kIntoBucketZone);
    wait(4.2f);
  }
  void closeTheDoor() {
    tap(at(thing("MachineDoor")));
    wait(1.3f);
  }
  void pourBottle(const char* name) {
    drag(grip(thing(name)), kIntoInlet);
    wait(3.2f);
  }
  void washToTheEnd() {
    loadTheMachine();
    pourTheWater();
    closeTheDoor();
    pourBottle("ShampooBottle1");
    pourBottle("ShampooBottle2");
    tap(at(thing("MachineBtn")));
    wait(4.2f);
  }
};

TEST_F(ClothWashGame, ItStartsWithDirtyClothesAnIdleDrumAndTheKnobLocked) {
  EXPECT_TRUE(game().BaltiM);
  EXPECT_TRUE(game().Next);
  EXPECT_FALSE(ClothWash::MachineBtnOn);
  EXPECT_FALSE(object("Canvas/Next").activeSelf());
  EXPECT_EQ(alphaOf("Rolling"), 0.0f);
  EXPECT_FALSE(thing("MachineDoor").getComponent<MachineDoorBtn>()->enabled());
  for (int n = 1; n <= ClothWash::kCloths; ++n) {
    EXPECT_TRUE(cloth(n).compareTag("Cloth"));
    EXPECT_NE(cloth(n).getComponent<DragCloth>(), nullptr);
    EXPECT_NE(cloth(n).getComponent<ScaleBtnEffect>(), nullptr) << "it pulses: it can be carried";
  }
}

TEST_F(ClothWashGame, ClothesDropIntoTheHeapAsTheyTouchTheOpeningEachOnTopOfTheLast) {
  GameObject& first = cloth(1);
  const Vec3 from = grip(first);
  press(from);
  EXPECT_TRUE(arrowAt(0.03f, 0.08f)) << "the arrow shows the opening while a cloth is held";
  EXPECT_EQ(orderOf(first), DragCloth::kHeldOrder);
  // Dragged over the opening, it is taken at once and follows the finger no more.
  for (int i = 1; i <= 8; ++i) moveTo(from + (kOpening - from) * (static_cast<float>(i) / 8));
  wait(0.1f);
  ASSERT_EQ(first.transform().parent(), &thing("AllCloths").transform());
  moveTo({-3, 2, 0});
  EXPECT_EQ(first.transform().localPosition(), Vec3(0.07f, -0.41f, 0));
  release();
  EXPECT_FALSE(arrowShows());
  wait(0.6f);
  EXPECT_NEAR(first.transform().localScale().x, 0.7f, 1e-4f);
  for (int n = 2; n <= ClothWash::kCloths; ++n) {
    drag(grip(cloth(n)), kOpening);
    wait(0.1f);
  }
  for (int n = 1; n <= ClothWash::kCloths; ++n) EXPECT_EQ(orderOf(cloth(n)), 8 + n) << "cloth " << n;
  wait(0.1f);
  EXPECT_FALSE(game().BaltiM);
  EXPECT_EQ(thing("MachineClothCollider").getComponent<CircleCollider2D>(), nullptr) << "the opening takes no more";
  EXPECT_EQ(thing("MachineClothCollider").getComponent<Rigidbody2D>(), nullptr);
  wait(1.2f);
  EXPECT_EQ(thing("Balti").transform().localPosition(), Vec3(2.85f, -1.73f, 0)) << "the bucket has come";
  EXPECT_TRUE(arrowAt(2.82f, -0.67f));
}

TEST_F(ClothWashGame, EachStepSendsBackWhatComesOutOfItsTurn) {
  GameObject& c = cloth(3);
  const Vec3 home = at(c);
  const int order = orderOf(c);
  // A dirty cloth dropped anywhere but the opening goes back, at the size the press gave it, and
  // pulses again.
  drag(grip(c), {-3.5f, 2.3f, 0});
  EXPECT_EQ(at(c), home);
  EXPECT_EQ(orderOf(c), order);
  EXPECT_EQ(c.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_NE(c.getComponent<ScaleBtnEffect>(), nullptr);
  EXPECT_FALSE(arrowShows());

  loadTheMachine();
  wait(1.2f);
  GameObject& bucket = thing("Balti");
  const Vec3 bucketHome = at(bucket);
  // Pressed and let go without moving: the arrow shows the machine while it is held, then the
  // bucket again.
  press(grip(bucket));
  EXPECT_TRUE(arrowAt(0.03f, 0.08f));
  release();
  EXPECT_TRUE(arrowAt(2.82f, -0.67f));
  EXPECT_EQ(at(bucket), bucketHome);
  EXPECT_EQ(orderOf(bucket), 20);
  // The open door is no use while the bucket is here, pouring, or leaving.
  tap(at(thing("MachineDoor")));
  carry(bucket, kIntoBucketZone);
  for (int tapAt = 0; tapAt < 3; ++tapAt) {
    wait(0.6f);
    tap(at(thing("MachineDoor")));
    EXPECT_TRUE(thing("MachineDoor").activeSelf()) << "tapped " << 0.6f * static_cast<float>(tapAt + 1) << " s on";
  }
  wait(2.4f);
  // The knob does nothing before the bottles have poured; the closed door does nothing either.
  closeTheDoor();
  const float knob = thing("MachineBtn").transform().eulerAngles().z;
  tap(at(thing("MachineBtn")));
  tap(at(thing("MachineDoorClose")));
  wait(1.2f);
  EXPECT_EQ(thing("MachineBtn").transform().eulerAngles().z, knob);
  EXPECT_TRUE(thing("MachineDoorClose").activeSelf());
  // A bottle let go outside the inlet goes back, and the arrow with it.
  GameObject& first = thing("ShampooBottle1");
  const Vec3 bottleHome = at(first);
  drag(grip(first), {3.5f, 1.5f, 0});
  EXPECT_EQ(at(first), bottleHome);
  EXPECT_TRUE(arrowAt(1.99f, -0.73f));
  // The second bottle cannot be carried while the first still waits.
  GameObject& second = thing("ShampooBottle2");
  const Vec3 secondHome = at(second);
  drag(grip(second), kIntoInlet);
  EXPECT_EQ(at(second), secondHome);
}

TEST_F(ClothWashGame, TheBucketAndABottleAreDeliveredTheMomentTheyReachTheirZone) {
  loadTheMachine();
  wait(1.2f);
  GameObject& bucket = thing("Balti");
  press(grip(bucket));
  const Vec3 offset = at(bucket) - grip(bucket);
  // Two moves: into the zone, then on past it, still held.
  moveTo(kIntoBucketZone - offset);
  EXPECT_EQ(at(bucket), Vec3(0.78f, 0.29f, 0));
  EXPECT_EQ(bucket.getComponent<DragCloth>(), nullptr);
  moveTo({-3, -2, 0});
  EXPECT_EQ(at(bucket), Vec3(0.78f, 0.29f, 0)) << "the rest of the drag moves nothing";
  release();
  EXPECT_FALSE(arrowShows());
  wait(0.6f);
  EXPECT_NEAR(bucket.transform().eulerAngles().z, 90.0f, 0.01f);
  wait(2.2f);
  EXPECT_NEAR(thing("MachineWater").transform().localScale().y, 1.0f, 1e-4f) << "the drum has its water";
  wait(1.6f);
  EXPECT_EQ(bucket.transform().localPosition(), Vec3(10.3f, -1.73f, 0)) << "off the side of the picture";
  EXPECT_TRUE(thing("MachineDoor").getComponent<MachineDoorBtn>()->enabled());
  EXPECT_TRUE(arrowAt(-1.78f, 0.3f));

  closeTheDoor();
  GameObject& bottle = thing("ShampooBottle1");
  drag(grip(bottle), kIntoInlet);
  EXPECT_EQ(at(bottle), Vec3(0.13f, 1.86f, 0)) << "put down for pouring, outside its zone";
  wait(0.6f);
  EXPECT_NEAR(bottle.transform().eulerAngles().z, 108.63f, 0.01f);
}

TEST_F(ClothWashGame, TheKnobStartsTheWashAndTheDoorLetsTheCleanClothesOut) {
  washToTheEnd();
  // The knob has turned, the drum has spun and stands still again, the water is gone.
  EXPECT_NEAR(thing("MachineBtn").transform().eulerAngles().z, 360.0f - 107.46f, 0.01f);
  EXPECT_FALSE(ClothWash::MachineBtnOn);
  EXPECT_EQ(alphaOf("MachineWater"), 0.0f);
  EXPECT_EQ(alphaOf("Rolling"), 1.0f);
  EXPECT_NEAR(std::remainder(thing("Rolling").transform().eulerAngles().z - (-2474.74f), 360.0f), 0.0f, 0.01f);
  EXPECT_TRUE(arrowAt(0.18f, 0.11f));
  for (int n = 1; n <= ClothWash::kCloths; ++n) {
    EXPECT_TRUE(cloth(n).compareTag("WashCloths"));
    EXPECT_EQ(cloth(n).getComponent<SpriteRenderer>()->sprite, game().arrayOfWashedClothSprites[n - 1]) << "clean";
  }
  // A second turn of the knob does nothing.
  tap(at(thing("MachineBtn")));
  wait(1.2f);
  EXPECT_NEAR(thing("MachineBtn").transform().eulerAngles().z, 360.0f - 107.46f, 0.01f);

  tap(at(thing("MachineDoorClose")));
  EXPECT_TRUE(thing("MachineDoor").activeSelf());
  EXPECT_FALSE(object("MachineDoorClose").activeSelf());
  EXPECT_EQ(alphaOf("Rolling"), 0.0f);
  wait(0.2f);
  GameObject& top = cloth(7);
  EXPECT_NE(top.getComponent<ScaleBtnEffect>(), nullptr);
  // A clean cloth let go outside the basket goes back to the heap at the heap's size and pulses.
  press(grip(top));
  EXPECT_TRUE(arrowAt(3.23f, 0.46f));
  moveTo({-3, 1, 0});
  release();
  EXPECT_EQ(top.transform().localPosition(), Vec3(0.07f, -0.41f, 0));
  EXPECT_NEAR(top.transform().localScale().x, 0.7f, 1e-4f);
  EXPECT_FALSE(arrowShows());
  wait(0.6f);
  EXPECT_NE(top.getComponent<ScaleBtnEffect>(), nullptr);
}

TEST_F(ClothWashGame, NextShowsOnlyOnceTheSeventhCleanClothIsInTheBasket) {
  washToTheEnd();
  tap(at(thing("MachineDoorClose")));
  wait(0.2f);
  GameObject& basket = thing("Basket");
  for (int n = ClothWash::kCloths; n >= 1; --n) {
    EXPECT_FALSE(object("Canvas/Next").activeSelf()) << n << " still in the machine";
    drag(grip(cloth(n)), kBasket);
    wait(0.7f);
    EXPECT_EQ(cloth(n).transform().parent(), &basket.transform());
    EXPECT_EQ(orderOf(cloth(n)), 6);
    EXPECT_NEAR(cloth(n).transform().localScale().x, 0.5f, 1e-4f);
  }
  EXPECT_EQ(basket.transform().childCount(), ClothWash::kFullBasket);
  EXPECT_TRUE(object("Canvas/Next").activeSelf());
  EXPECT_FALSE(game().Next);
  object("Canvas/Next").getComponent<Button>()->click();
  world.frame(kFrame);
  EXPECT_EQ(world.scenes().activeSceneName(), "Selection");
}

TEST_F(ClothWashGame, ComingBackStartsAFreshWash) {
  washToTheEnd();
  ClothWash::MachineBtnOn = true;  // as if the knob had been left ready on the way out
  ASSERT_EQ(world.scenes().loadNow("ClothWash"), std::vector<std::string>{});
  world.frame(kFrame);
  wait(0.6f);
  EXPECT_FALSE(ClothWash::MachineBtnOn);
  EXPECT_EQ(alphaOf("Rolling"), 0.0f);
  EXPECT_TRUE(cloth(1).compareTag("Cloth"));
  const float knob = thing("MachineBtn").transform().eulerAngles().z;
  tap(at(thing("MachineBtn")));
  wait(1.2f);
  EXPECT_EQ(thing("MachineBtn").transform().eulerAngles().z, knob);
}

}  // namespace
}  // namespace mh::test
