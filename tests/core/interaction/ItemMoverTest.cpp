/*
 * Drives picking up, carrying and releasing Interactables through simulated pointer input, and
 * reads the outcome from ItemMover::selectedItem, CameraController::stop and each object's parent,
 * position and layer. KitchenDrag works in the full kitchen, while RoomDrag builds a small room in
 * each test. A release takes effect only after 0.05 s, so tests settle or wait before checking
 * where an object ended up. The selection and the camera hold are static, so tests that load
 * several scenes reset them between loads.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectPath.h"

namespace mh::test {
namespace {

// Where the meat and the bread stand on the counter (each on the bottom of its drawing), a
// spot on their drawings a little above that, and a spot in the pan nearer its second point.
const Vec3 kMeat{-3.25f, 0.62f, 0.0f};
const Vec3 kBread{-5.85f, 0.62f, 0.0f};
// An offset, not a place. Adding it to both ends of a drag makes the object's own position, rather
// than the finger, land on the target.
const Vec3 kGrip{0.0f, 0.3f, 0.0f};
const Vec3 kInThePan{0.6f, 1.0f, 0.0f};

// Compares x and y only; z is not covered.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

const SpriteRenderer& spriteOf(GameObject& o) { return *o.getComponent<SpriteRenderer>(); }

class KitchenDrag : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadKitchen();
    meat_ = &object("Kitchen/Cupboard/Point3/Meat");
  }
  // Paths change as objects are picked up; hold on to the objects themselves.
  GameObject& meat() { return *meat_; }
  GameObject* meat_ = nullptr;
};

TEST_F(KitchenDrag, PickingUpTheMeatLiftsItOffItsPointIntoTheDragLayer) {
  GameObject& m = meat();
  Transform& point = object("Kitchen/Cupboard/Point3").transform();
  AudioSystem& audio = world.service<AudioSystem>();
  // Counted before the press, so the later difference covers just the sounds that the pick-up
  // starts.
  const size_t voicesBefore = audio.voiceCount();

  // Pressed off centre on purpose: the meat must stay at kMeat instead of jumping to the finger.
  press(kMeat + kGrip + Vec3(0.2f, -0.1f, 0));

  EXPECT_EQ(ItemMover::selectedItem.get(), &m);
  EXPECT_EQ(m.transform().parent(), nullptr);
  EXPECT_EQ(point.childCount(), 0) << "the point is free while the meat is held";
  expectNear(m.transform().position(), kMeat);
  expectNear(ItemMover::previousPosition, kMeat);
  EXPECT_EQ(spriteOf(m).sortingLayerName(), "Drag_Layer");
  EXPECT_EQ(spriteOf(m).sortingOrder(), 11) << "the order is kept, only the layer changes";
  EXPECT_TRUE(CameraController::stop);
  const AudioSource& loop = *object("GameController/Loop").getComponent<AudioSource>();
  ASSERT_TRUE(loop.isPlaying()) << "the meat's held-object sound";
  EXPECT_EQ(audio.voiceCount(), voicesBefore + 2) << "and the tap sound on the effect source";
}

TEST_F(KitchenDrag, OfTwoObjectsUnderTheFingerTheTopDrawnOneIsTaken) {
  // The carrot's tip (order 677) lies under the tomato's left side (678) in the basket.
  object("Main Camera").transform().setPosition({-5.1875f, 0, -10});
  GameObject& carrot = object("Kitchen/Basket/Carrot");
  GameObject& tomato = object("Kitchen/Basket/Tomato");
  const Vec3 whereBothAre{-6.9f, -1.86f, 0};
  press(whereBothAre);
  EXPECT_EQ(ItemMover::selectedItem.get(), &tomato);
  // The first hold has to end before the second press, since a press within the release delay
  // picks nothing.
  release();
  settle();
  // 700 puts the carrot above the tomato's 678, so the same spot now yields the other object.
  carrot.getComponent<SpriteRenderer>()->setSortingOrder(700);
  press(whereBothAre);
  EXPECT_EQ(ItemMover::selectedItem.get(), &carrot);
}

TEST_F(KitchenDrag, APressOnThePictureOfAThingLiftsThatThing) {
  // Outlines that follow the drawings: the broccoli's box once reached over the tomato.
  object("Main Camera").transform().setPosition({-5.1875f, 0, -10});
  for (const char* name : {"Carrot", "Tomato", "Broccoli"}) {
    SCOPED_TRACE(name);
    // Each name starts from a freshly loaded kitchen, so the previous pick-up cannot influence the
    // next one.
    resetInteractionStatics();
    loadKitchen();
    object("Main Camera").transform().setPosition({-5.1875f, 0, -10});
    GameObject& thing = object(std::string("Kitchen/Basket/") + name);
    const Bounds drawn = thing.getComponent<SpriteRenderer>()->bounds();
    // The press goes to the centre of the drawn bounds, not to the object's position, which lies
    // elsewhere on the drawing.
    press(drawn.center);
    EXPECT_EQ(ItemMover::selectedItem.get(), &thing);
    release();
  }
}

TEST_F(KitchenDrag, TheHeldObjectFollowsTheFingerWithoutAJump) {
  const Vec3 grip = kMeat + Vec3(0.3f, 0.2f, 0);
  press(grip);
  expectNear(meat().transform().position(), kMeat);
  // Each step is measured from the first grip, not from the previous step: the second target is
  // 3.0 to the right of the start, not 4.5.
  for (const Vec3 step : {Vec3(1.5f, 0.5f, 0), Vec3(3.0f, -0.4f, 0), Vec3(4.2f, -2.0f, 0)}) {
    moveTo(grip + step);
    expectNear(meat().transform().position(), kMeat + step, 2e-3f);
  }
}

// The scale runs linearly from 0.8 at y 0 to 1 at y -3 and stays at 0.8 above 0. At -0.75, a
// quarter of the way down, it is 0.8 + 0.2 * 0.25 = 0.85.
TEST_F(KitchenDrag, TheHeldObjectScalesWithItsHeightAsItIsCarried) {
  // The kitchen's drag controller: BottomYLimit -3, scale 0.8 far to 1 near.
  struct Case {
    float y, scale;
  } cases[] = {{2.0f, 0.8f}, {0.0f, 0.8f}, {-0.75f, 0.85f}, {-1.5f, 0.9f}, {-2.7f, 0.98f}, {-1.2f, 0.88f}};
  press(kMeat + kGrip);
  for (const Case& c : cases) {
    // Adding the grip cancels the hold offset, so the meat's own y equals the y of the case.
    moveTo(Vec3(-3.0f, c.y, 0) + kGrip);
    EXPECT_NEAR(meat().transform().localScale().x, c.scale, 1e-3f) << "at y " << c.y;
    EXPECT_EQ(meat().transform().localScale().x, meat().transform().localScale().y);
  }
}

// The limit applies to the object and not to the pointer. Pixel 1200 is world y 6.375, which less
// the grip of 0.3 would put the meat at 6.075, and it is held at 4.
TEST_F(KitchenDrag, DraggingPastTheTopOfTheWindowStopsAtTheScenesHalfHeight) {
  press(kMeat + kGrip);
  moveScreen({500.0f, 1200.0f});  // the window keeps reporting a captured pointer beyond its edge
  EXPECT_FLOAT_EQ(meat().transform().position().y, 4.0f) << "camera y + half the background's height";
}

TEST_F(KitchenDrag, TheReleaseIsHandledFiftyMillisecondsAfterTheFingerLifts) {
  drag(kMeat + kGrip, kInThePan + kGrip);
  for (int i = 0; i < 4; ++i) world.frame(0.01f);
  EXPECT_EQ(ItemMover::selectedItem.get(), &meat()) << "0.04 s after the release";
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(meat().transform().parent(), nullptr);
  EXPECT_EQ(spriteOf(meat()).sortingLayerName(), "Drag_Layer");
  // Two frames bring the total to 0.06 s, clear of the 0.05 s limit, so rounding in the summed
  // frame times cannot decide the result.
  world.frame(0.01f);
  world.frame(0.01f);
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(meat().transform().parent(), &object("Kitchen/Cooker/Pan/Point2").transform());
}

// The drag ends without settling, so the meat is still the selected item when the bread is
// pressed, and that press must leave the bread's parent and layer untouched.
TEST_F(KitchenDrag, ASecondTouchRightAfterAReleasePicksNothing) {
  drag(kMeat + kGrip, kInThePan + kGrip);
  GameObject& bread = object("Kitchen/Cupboard/Point1/Bread");
  press(kBread + kGrip);
  EXPECT_NE(ItemMover::selectedItem.get(), &bread);
  EXPECT_EQ(bread.transform().parent(), &object("Kitchen/Cupboard/Point1").transform());
  EXPECT_EQ(spriteOf(bread).sortingLayerName(), "Default");
  release();
  settle();
  press(kBread + kGrip);
  EXPECT_EQ(ItemMover::selectedItem.get(), &bread) << "once the hold is over the same touch works";
}

// Unlike a press made while another object is still held, this one follows a tap that selected
// nothing, so it is accepted. The tap's pending release must then not drop the new object.
TEST_F(KitchenDrag, AnObjectTakenRightAfterATapOnNothingStaysInTheHand) {
  pressScreen({680, 650});  // the bare wall
  release();
  press(kMeat + kGrip);  // within the 0.05 s of the tap's release
  // Twice the release delay, so the end of the earlier tap has certainly come due.
  wait(0.1f);
  EXPECT_EQ(ItemMover::selectedItem.get(), &meat()) << "still held by the finger";
  EXPECT_EQ(meat().transform().parent(), nullptr);
  EXPECT_TRUE(CameraController::stop);
  moveTo(kInThePan + kGrip);
  EXPECT_NEAR(meat().transform().position().x, kInThePan.x, 2e-3f);
  release();
  settle();
  EXPECT_EQ(meat().transform().parent(), &object("Kitchen/Cooker/Pan/Point2").transform());
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(KitchenDrag, DraggingAnObjectNeverPansTheScene) {
  Transform& camera = object("Main Camera").transform();
  press(kMeat + kGrip);
  EXPECT_TRUE(CameraController::stop);
  for (float dx : {1.0f, 3.0f, 6.0f}) {
    moveTo(kMeat + kGrip + Vec3(dx, 0, 0));
    EXPECT_FLOAT_EQ(camera.position().x, 0.0f);
  }
  release();
  settle();
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FLOAT_EQ(camera.position().x, 0.0f);

  // The same drag over the bare wall pans.
  pressScreen({900, 650});
  moveScreen({500, 650});
  // The view is 2 * 3 * 1360 / 768 = 10.625 units wide over 1360 pixels, so moving the finger 400
  // pixels left moves the camera 3.125 units right.
  EXPECT_NEAR(camera.position().x, 400.0f * (2 * 3.0f * 1360 / 768) / 1360, 1e-4f);
}

TEST_F(KitchenDrag, AFlickFasterThanAFrameLiftsTheObjectUnderTheFingerInsteadOfPanning) {
  Transform& camera = object("Main Camera").transform();
  // The press and the first moves reach the game between two frames.
  pointer = screenOf(kMeat + kGrip);
  world.input().pushPointerDown(pointer);
  // The offsets are all taken from the press position, so the finger ends 400 pixels to the right,
  // not 640. No frame runs between the events, so the game meets the press and the moves together.
  for (float dx : {60.0f, 180.0f, 400.0f}) world.input().pushPointerMove(pointer + Vec2(dx, 0));
  world.frame(kFrame);
  EXPECT_EQ(ItemMover::selectedItem.get(), &meat());
  world.frame(kFrame);
  EXPECT_FLOAT_EQ(camera.position().x, 0.0f);
  // 400 pixels are 3.125 world units, so a threshold of 1 leaves ample room while still ruling out
  // a meat that stayed behind.
  EXPECT_GT(meat().transform().position().x, kMeat.x + 1.0f) << "the meat follows the flick";
}

// The release clears the camera hold even though this touch selected nothing and did not set the
// hold itself.
TEST_F(KitchenDrag, ATouchOnNothingStillEndsTheHoldOfOthers) {
  CameraController::stop = true;  // as a switch pressed elsewhere would leave it
  pressScreen({680, 650});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  release();
  wait(0.1f);
  EXPECT_FALSE(CameraController::stop);
}

// --- a small room -----------------------------------------------------------------------

class RoomDrag : public InteractionTest {};

TEST_F(RoomDrag, TheTopDrawnDraggableUnderTheFingerIsPicked) {
  // An object needs an order above -100 to be picked, so the pair at -100 yields nothing while -99
  // wins. On a tie the first listed, A, is taken, and an object that may not be dragged is passed
  // over for a lower one that may.
  struct Case {
    int orderA, orderB;
    bool dragA, dragB;
    const char* expected;  // nullptr: nothing picked
  } cases[] = {
      {5, 9, true, true, "Room/B"},     {9, 5, true, true, "Room/A"},  {7, 7, true, true, "Room/A"},
      {5, 9, true, false, "Room/A"},    {5, 9, false, false, nullptr}, {-100, -100, true, true, nullptr},
      {-100, -99, true, true, "Room/B"}, {-250, 3, true, true, "Room/B"},
  };
  for (const Case& c : cases) {
    resetInteractionStatics();
    auto allow = [](bool on) { return std::string("\"isAllowToDrag\": ") + (on ? "true" : "false"); };
    loadScene(roomScene(draggable("A", {0, 0}, c.orderA, allow(c.dragA)) + "," +
                        draggable("B", {0.3f, 0}, c.orderB, allow(c.dragB))));
    GameObject* expected = c.expected ? &object(c.expected) : nullptr;
    // Halfway between the two centres, so that both objects lie under the finger.
    press({0.15f, 0, 0});
    GameObject* picked = ItemMover::selectedItem.get();
    if (expected)
      EXPECT_EQ(picked, expected) << c.orderA << " vs " << c.orderB;
    else
      EXPECT_EQ(picked, nullptr) << c.orderA << " vs " << c.orderB;
    // The camera is held exactly when something was picked.
    EXPECT_EQ(CameraController::stop, c.expected != nullptr);
    release();
    settle();
  }
}

TEST_F(RoomDrag, AnUndraggableObjectAloneUnderTheFingerIsNeverPicked) {
  loadScene(roomScene(draggable("Locked", {0, 0}, 5, R"("isAllowToDrag": false)")));
  press({0, 0, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(spriteOf(object("Room/Locked")).sortingLayerName(), "Default");
}

TEST_F(RoomDrag, TheCarriedObjectIsKeptWithinTheScenesHeightAroundTheCamera) {
  // A background 2 units high: the object may go 1 unit above and below the camera's y.
  RoomOptions small;
  small.backgroundHeight = 2;
  loadScene(roomScene(draggable("A", {0, 0}, 5), small));
  struct Case {
    float pointerY, objectY;
  } cases[] = {{0.5f, 0.5f}, {2.5f, 1.0f}, {-0.9f, -0.9f}, {-2.8f, -1.0f}, {1.0f, 1.0f}};
  Transform& a = object("Room/A").transform();
  // Pressing at the object's origin makes the grip offset zero, so within the limits the object's
  // y equals the pointer's.
  press({0, 0, 0});
  for (const Case& c : cases) {
    moveTo({0.5f, c.pointerY, 0});
    EXPECT_NEAR(a.position().y, c.objectY, 1e-4f) << "pointer at y " << c.pointerY;
  }
}

// From y 0 down to -2 the scale grows linearly from 0.4 to 1 and is clamped outside that range. At
// -0.5 it is 0.4 + 0.6 * 0.25 = 0.55.
TEST_F(RoomDrag, TheDepthScaleRuleWithTheDefaults) {
  loadScene(roomScene(draggable("A", {0, 0}, 5)));
  struct Case {
    float y, scale;
  } cases[] = {{0.0f, 0.4f}, {-1.0f, 0.7f}, {-2.0f, 1.0f}, {1.5f, 0.4f}, {-3.5f, 1.0f}, {-0.5f, 0.55f}};
  Transform& a = object("Room/A").transform();
  for (const Case& c : cases) {
    a.setPosition({0, c.y, 0});
    // Called directly on the transform with nothing held, so the rule is tested apart from
    // dragging and its height limit.
    ItemMover::instance->ChangeMyScaleAccordingToWorld(a);
    EXPECT_NEAR(a.localScale().x, c.scale, 1e-5f) << "y " << c.y;
    EXPECT_EQ(a.localScale(), Vec3(a.localScale().x));
  }
}

// The tray names its own child Top as an area it may be dropped in, and Top travels with it. Were
// that area left on, the tray would always be released over itself.
TEST_F(RoomDrag, AHeldObjectsOwnAreasAreOffWhileHeldAndDoNotReceiveIt) {
  loadScene(roomScene(R"(
    {"name": "Floor", "tag": "Ground", "position": [0, -2], "components": [{"type": "BoxCollider2D", "size": [20, 0.4]}]},
    {"name": "Tray", "position": [0, 0], "components": [
       {"type": "SpriteRenderer", "sprite": "KitchenScene/Plate", "sortingOrder": 5},
       {"type": "BoxCollider2D", "size": [2, 0.6]},
       {"type": "Interactable", "arrayOfAreasToCollideWith": ["Room/Tray/Top"]}],
     "children": [{"name": "Top", "components": [
       {"type": "BoxCollider2D", "size": [2, 0.6], "isTrigger": true}, {"type": "PlacingObjectData"}]}]})"));
  // Both references are taken before the drag, because the tray's path changes once it leaves its
  // parent.
  Collider2D& top = *object("Room/Tray/Top").getComponent<Collider2D>();
  Transform& tray = object("Room/Tray").transform();
  drag({0, 0, 0}, {2, 1, 0});
  EXPECT_FALSE(top.enabled()) << "switched off while held";
  settle();
  EXPECT_TRUE(top.enabled()) << "switched on again after the release";
  EXPECT_EQ(tray.parent(), nullptr) << "not dropped into its own area";
  // It comes to rest at the floor object's own y of -2, not at the upper edge of the floor's box,
  // which is -2 + 0.2 = -1.8.
  EXPECT_NEAR(tray.position().y, -2.0f, 1e-4f) << "fell to the floor";
}

}  // namespace
}  // namespace mh::test
