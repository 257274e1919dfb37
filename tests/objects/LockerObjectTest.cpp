/*
 * Checks lockers that open and close over a shelf, either as a door swinging about y or as a pair
 * of pictures that replace each other. Scene text puts the locker in a room with the shelf, a jar
 * on it and a loose apple. The tests change the locker by taps or by writing CurrentState, then
 * follow the clock to see when the jar may be dragged and the shelf's collider is enabled.
 * Contents must lock as soon as closing starts, but unlock only after opening has finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "objects/LockerObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

// A shelf at (4, 0) with one point holding a jar, and a loose apple on the floor of the room
// that may go onto the shelf.
std::string shelfWithJar(const std::string& shelfExtra = "") {
  // shelfExtra is pasted in after a complete component, so it has to begin with a comma. The apple
  // lists the shelf among its areas, which makes the shelf's own state decide whether a drop is
  // accepted.
  return R"({"name": "Shelf", "position": [4, 0], "components": [
      {"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true},
      {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Shelf/P1"]})" + shelfExtra + R"(],
     "children": [{"name": "P1", "children": [)" +
         draggable("Jar", {0, 0}, 5) + R"(]}]},
    )" + draggable("Apple", {-4, -2}, 5, R"("arrayOfAreasToCollideWith": ["Room/Shelf"])");
}

// A door at the origin, 2 x 2, hinged on its own centre.
std::string swingLocker(const std::string& lockerFields) {
  // lockerFields continues the LockerObject's JSON, so a value that is not empty must start with a
  // comma. The same holds for pictureLocker.
  return R"({"name": "Door", "components": [
      {"type": "BoxCollider2D", "size": [2, 2]},
      {"type": "LockerObject", "rotationAngleY": 150, "arrayOfAreaUnderConsidration": ["Room/Shelf"])" +
         lockerFields + "}]},\n" + shelfWithJar();
}

// The open picture is wide (its sprite 4 x 2) but only its left half has a collider; the closed
// picture is 2 x 2 with a collider of its own size.
std::string pictureLocker(bool colliderBased, const std::string& lockerFields = "") {
  return R"({"name": "Fridge", "components": [
      {"type": "LockerObject", "isAngleBased": false, "isColliderBased": )" +
         std::string(colliderBased ? "true" : "false") + R"(,
       "OpenStateImage": "Room/Fridge/Open", "CloseStateImage": "Room/Fridge/Closed",
       "arrayOfAreaUnderConsidration": ["Room/Shelf"])" +
         lockerFields + R"(}],
     "children": [
       {"name": "Open", "components": [
          {"type": "SpriteRenderer", "sprite": "KitchenScene/Fridge", "drawMode": 1, "size": [4, 2]},
          {"type": "BoxCollider2D", "size": [2, 2], "offset": [-1, 0], "isTrigger": true}]},
       {"name": "Closed", "components": [
          {"type": "SpriteRenderer", "sprite": "KitchenScene/Fridge", "drawMode": 1, "size": [2, 2]},
          {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]}]},
    )" + shelfWithJar();
}

// Shared helpers for both kinds of locker. The contents count as unlocked when two separate things
// hold: the jar may be dragged and the shelf's collider is enabled to receive drops.
class Lockers : public InteractionTest {
 protected:
  LockerObject& locker(std::string_view path) { return *object(path).getComponent<LockerObject>(); }
  bool jarDraggable() { return item("Room/Shelf/P1/Jar").isAllowToDrag; }
  bool shelfOpen() { return object("Room/Shelf").getComponent<Collider2D>()->enabled(); }
  void tap(Vec3 at) {
    press(at);
    release();
  }
  // True only for exactly one match, so a message logged twice fails just as one never logged.
  static bool logged(const std::string& line) {
    const auto& lines = Log::captured();
    return std::count(lines.begin(), lines.end(), line) == 1;
  }
};

TEST_F(Lockers, ASwingDoorStartsClosedOpensOverASecondAndUnlocksOnlyWhenTheSwingEnds) {
  // Installed before the scene loads, because the door makes its closing sound while starting up.
  SoundRecorder& sounds = SoundRecorder::install(world);
  loadScene(roomScene(swingLocker(R"(, "openingSound": "Shared/Sparkle", "closingSound": "Shared/Place")")));
  LockerObject& door = locker("Room/Door");
  EXPECT_EQ(door.CurrentState(), lockerState::close);
  EXPECT_EQ(sounds.count("Shared/Place"), 1) << "the closing sound, once, at the start";
  EXPECT_FALSE(jarDraggable());
  EXPECT_FALSE(shelfOpen()) << "nothing can be dropped into a closed locker";

  tap({0.5f, 0.5f, 0});
  EXPECT_EQ(door.CurrentState(), lockerState::open);
  EXPECT_TRUE(door.stop);
  EXPECT_EQ(sounds.count("Shared/Sparkle"), 1);
  wait(0.5f);
  EXPECT_FALSE(jarDraggable()) << "still swinging";
  const float halfway = object("Room/Door").transform().localEulerAngles().y;
  // Wide bounds on purpose: they show that the door is on its way without fixing the curve of the
  // swing.
  EXPECT_GT(halfway, 30.0f);
  EXPECT_LT(halfway, 150.0f);

  // Closer to the hinge than the first tap, because a turning door covers less width. At 75
  // degrees, for example, its half width is cos 75, about 0.26, so x = 0.1 is still on the door
  // while 0.5 would miss it.
  tap({0.1f, 0.1f, 0});
  EXPECT_EQ(door.CurrentState(), lockerState::open) << "a tap during the swing is ignored";
  // The two are the closing sound from the start and the opening sound from the first tap.
  EXPECT_EQ(sounds.count("Shared/Sparkle") + sounds.count("Shared/Place"), 2) << "and makes no sound";

  // Brings the time since the opening tap to 1.1 s, just past the one-second swing.
  wait(0.6f);
  EXPECT_TRUE(jarDraggable());
  EXPECT_TRUE(shelfOpen());
  EXPECT_FALSE(door.stop);
  EXPECT_NEAR(object("Room/Door").transform().localEulerAngles().y, 150.0f, 0.01f);

  // The open door is seen edge-on-and-beyond: its tap area is what it covers now, right of -0.87.
  tap({-0.5f, 0.5f, 0});
  EXPECT_EQ(door.CurrentState(), lockerState::close);
  EXPECT_EQ(sounds.count("Shared/Place"), 2);
  EXPECT_FALSE(jarDraggable()) << "contents lock the moment closing starts";
  wait(1.1f);
  EXPECT_NEAR(object("Room/Door").transform().localEulerAngles().y, 0.0f, 0.01f);
  EXPECT_FALSE(jarDraggable());
}

TEST_F(Lockers, OnlyATouchOnASwingDoorHoldsTheCamera) {
  loadScene(roomScene(swingLocker("")));
  // A drag across the wall beside the door pans the room and leaves the door alone.
  const float cameraBefore = object("Main Camera").transform().position().x;
  // Given in screen pixels, because the camera moves during this drag. The finger goes 300 pixels
  // to the left, so the camera must travel to the right.
  pressScreen({1200, 700});
  moveScreen({900, 700});
  EXPECT_FALSE(CameraController::stop);
  release();
  EXPECT_GT(object("Main Camera").transform().position().x, cameraBefore + 1.0f);
  EXPECT_EQ(locker("Room/Door").CurrentState(), lockerState::close);

  // Undoes the pan, so that the door at the origin is in the middle of the view again for the next
  // press.
  object("Main Camera").transform().setPosition({0, 0, -10});
  press({0.5f, 0.5f, 0});
  EXPECT_TRUE(CameraController::stop) << "held while the finger is on the door";
  release();
  EXPECT_FALSE(CameraController::stop);

  // The end of a touch elsewhere leaves the hold to whoever took it: the drag controller keeps
  // it until it has settled the apple, 0.05 s after the finger lifts.
  wait(1.5f);
  // The apple's place, well away from the door, whose swing has ended during the wait.
  press({-4, -2, 0});
  EXPECT_TRUE(CameraController::stop);
  release();
  // The locker sees this release too, and must not drop a hold it did not take.
  EXPECT_TRUE(CameraController::stop);
  settle();
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Lockers, HiddenRegionsVanishWhenClosingStartsAndComeBackWhenOpeningHasFinished) {
  loadScene(roomScene(swingLocker(R"(, "isToHideAlsoWhenClosed": true)")));
  // The door starts closed, so the region is hidden from the beginning without any tap.
  EXPECT_FALSE(object("Room/Shelf").activeSelf());
  EXPECT_FALSE(object("Room/Shelf/P1/Jar").activeInHierarchy());
  tap({0.5f, 0.5f, 0});
  // Still inside the one-second swing, so the shelf must not have appeared yet; the further 0.3 s
  // takes it past the end.
  wait(0.8f);
  EXPECT_FALSE(object("Room/Shelf").activeSelf());
  wait(0.3f);
  EXPECT_TRUE(object("Room/Shelf/P1/Jar").activeInHierarchy());
  EXPECT_TRUE(jarDraggable());
  // Written directly instead of tapped, and checked with no wait: hiding belongs to the change of
  // state, not to the end of the swing.
  locker("Room/Door").CurrentState(lockerState::close);
  EXPECT_FALSE(object("Room/Shelf").activeSelf());
}

TEST_F(Lockers, PicturesSwapOnATapInTheShownPicturesAreaAndTheContentsUnlockAFifthOfASecondLater) {
  struct Case {
    bool colliderBased;
    Vec3 openTap;       // inside the closed picture
    Vec3 outsideOpen;   // inside the open picture's sprite, outside its collider
    // Both cases use the same two points and differ only in the result. The open sprite spans x
    // from -2 to 2 but its collider only from -2 to 0, so a tap at 1.5 closes the locker by sprite
    // area and does nothing by collider area.
    bool outsideCloses;
  } cases[] = {{false, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, true}, {true, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colliderBased ? "collider areas" : "sprite areas");
    // Both cases run within one test, so the fixture's SetUp does not come between them and the
    // statics have to be reset by hand before each load.
    resetInteractionStatics();
    loadScene(roomScene(pictureLocker(c.colliderBased)));
    // Drops what loading the scene has logged, since logged() accepts a line only when it occurs
    // once.
    Log::clear();
    LockerObject& fridge = locker("Room/Fridge");
    EXPECT_FALSE(object("Room/Fridge/Open").activeSelf());
    EXPECT_TRUE(object("Room/Fridge/Closed").activeSelf());

    // The finger is still down during the next checks: pictures swap on the press, not on the
    // release.
    press(c.openTap);
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(logged("Opening"));
    EXPECT_EQ(fridge.CurrentState(), lockerState::open);
    EXPECT_TRUE(object("Room/Fridge/Open").activeSelf());
    EXPECT_FALSE(object("Room/Fridge/Closed").activeSelf());
    release();
    wait(0.15f);
    EXPECT_FALSE(jarDraggable()) << "not before 0.2 s";
    // Now 0.25 s after opening, past the 0.2 s delay.
    wait(0.1f);
    EXPECT_TRUE(jarDraggable());
    EXPECT_TRUE(shelfOpen());

    tap(c.outsideOpen);
    EXPECT_EQ(fridge.CurrentState() == lockerState::close, c.outsideCloses);
    // The locker is still open in this case, so it is closed by a tap at x = -1.5, inside the open
    // picture's collider. Either way exactly one "Closing" must have been logged.
    if (!c.outsideCloses) {
      tap({-1.5f, 0.5f, 0});
      EXPECT_EQ(fridge.CurrentState(), lockerState::close);
    }
    EXPECT_TRUE(logged("Closing"));
    EXPECT_FALSE(jarDraggable());
    EXPECT_TRUE(object("Room/Fridge/Closed").activeSelf());
  }
}

TEST_F(Lockers, ACloseThatComesBeforeTheOpeningHasSettledKeepsTheContentsLocked) {
  for (bool swing : {false, true}) {
    SCOPED_TRACE(swing ? "swing" : "pictures");
    resetInteractionStatics();
    loadScene(roomScene(swing ? swingLocker("") : pictureLocker(false)));
    LockerObject& l = locker(swing ? "Room/Door" : "Room/Fridge");
    l.CurrentState(lockerState::open);
    // Half of the one-second swing or half of the 0.2 s delay, so the unlocking is still pending
    // when the close arrives.
    wait(swing ? 0.5f : 0.1f);
    l.CurrentState(lockerState::close);
    // Longer than either kind of opening takes, so a pending unlock that outlived the close would
    // have taken effect by now.
    wait(2.0f);
    EXPECT_FALSE(jarDraggable());
    EXPECT_FALSE(shelfOpen());
    if (swing) {
      EXPECT_NEAR(object("Room/Door").transform().localEulerAngles().y, 0.0f, 0.01f);
    }
  }
}

TEST_F(Lockers, ALockerThatDoesNotListenMovesOnlyWhenItsStateIsWritten) {
  loadScene(roomScene(pictureLocker(false, R"(, "isWorkingIndependently": false)")));
  LockerObject& fridge = locker("Room/Fridge");
  // This point is inside the closed picture and would open a listening locker; here it must
  // neither change the state nor hold the camera.
  tap({0.5f, 0.5f, 0});
  EXPECT_EQ(fridge.CurrentState(), lockerState::close);
  EXPECT_FALSE(CameraController::stop);
  // Writing the state still does the whole job, swapping the pictures at once and unlocking the
  // contents after the delay.
  fridge.CurrentState(lockerState::open);
  EXPECT_TRUE(object("Room/Fridge/Open").activeSelf());
  wait(0.3f);
  EXPECT_TRUE(jarDraggable());
}

TEST_F(Lockers, AnObjectDroppedOverAClosedLockerDoesNotGoIn) {
  loadScene(roomScene(swingLocker("")));
  // The drop point is the shelf's centre, and the apple is allowed there, so only the closed
  // locker keeps it out.
  drag({-4, -2, 0}, {4, 0, 0});
  settle();
  EXPECT_EQ(object("Room/Apple").transform().parent(), &object("Room").transform());
  EXPECT_EQ(object("Room/Apple").transform().position(), Vec3(-4, -2, 0)) << "back to its start";
}

}  // namespace
}  // namespace mh::test
