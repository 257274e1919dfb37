// The character bar: closed out of sight at the start, opened and closed by its button with the
// camera, scrolled by the finger, stepping aside for a held character, and taking characters in.
#include <gtest/gtest.h>

#include "characters/CharacterBarController.h"
#include "characters/CharacterFixture.h"
#include "characters/CharacterManager.h"
#include "core/camera/CameraController.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace mh::test {
namespace {

// A room 8 units high, as the game's rooms are: the closed bar's top edge lies 4 below the
// camera, and the open bar (1 unit high) fills the bottom of the view.
RoomOptions room() {
  RoomOptions o;
  o.backgroundHeight = 8;
  return o;
}

class CharacterBarControllerTest : public CharacterTest {
 protected:
  void load(const std::string& objects) {
    loadScene(roomScene(objects, room()));
    wait(1.0f);
  }
  float cameraY() { return world.mainCamera()->transform().position().y; }
  float barY() { return object("Room/Bar").transform().position().y; }
  void expectScale(std::string_view path, Vec3 expected) {
    const Vec3 s = object(path).transform().localScale();
    EXPECT_NEAR(glm::distance(s, expected), 0.0f, 1e-5f) << path;
  }
  float buttonY() { return object("Room/Canvas/BarButton").getComponent<RectTransform>()->anchoredPosition.y; }
  bool buttonWorks() { return object("Room/Canvas/BarButton").getComponent<Button>()->interactable; }
  Transform& point(int i) { return object("Room/Bar/Point" + std::to_string(i + 1)).transform(); }
  std::string onPoint(int i, int child = 0) {
    Transform* c = point(i).child(child);
    return c ? c->gameObject().name() : std::string();
  }
  // Where the button is now: it rides on top of the bar.
  void tapButton() {
    pressScreen({70, buttonY() + 50});
    release();
  }
  // Presses a figure by its middle (it stands on its feet, 2 units tall at scale 1).
  void pressFigure(const Component& c) {
    press(c.transform().position() + Vec3(0, c.transform().lossyScale().y, 0));
  }
};

TEST_F(CharacterBarControllerTest, StartsClosedOutOfSightWithTheCharactersSmallAndStill) {
  load(bar(3, {"Bob", "Cy"}, R"("MakeScalingUpFactor_CharacterScale": true)"));
  EXPECT_FALSE(object("Room/Bar").activeSelf());
  EXPECT_FLOAT_EQ(barY(), -4.5f) << "its top edge four units below the camera";
  EXPECT_FLOAT_EQ(cameraY(), 0.0f);
  CharacterManager& bob = character("Room/Bar/Point1/Bob");
  expectScale("Room/Bar/Point1/Bob", Vec3(0.1f));
  EXPECT_FALSE(bob.isAllowToDrag);
  EXPECT_EQ(bob.originalScale, Vec3(0.7f, 0.7f, 1)) << "the scale it takes on a seat";
  EXPECT_EQ(layerOf("Room/Bar/Point1/Bob/SpriteMeshes/Body"), "Character_Layer");
  EXPECT_EQ(layerOf("Room/Bar"), "Character_Layer");
  EXPECT_FLOAT_EQ(buttonY(), 10.0f);
  EXPECT_TRUE(buttonWorks());
  EXPECT_FALSE(theBar().isCharacterPanelOpen);
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(CharacterBarControllerTest, TheButtonOpensAndClosesItWithTheCamera) {
  load(bar(3, {"Bob"}));
  tapButton();
  wait(0.4f);
  // Half way: the button waits, the bar hears no touches yet.
  EXPECT_TRUE(object("Room/Bar").activeSelf());
  EXPECT_FALSE(buttonWorks());
  EXPECT_FALSE(character("Room/Bar/Point1/Bob").isAllowToDrag);
  EXPECT_FALSE(object("Room/Bar/Point1/Bob/Bones/LeftArm_3/LeftHand").activeSelf()) << "hands hidden in the bar";
  EXPECT_FALSE(object("Room/Bar/Point1/Bob").getComponent<PlacingObjectData>()->enabled());
  wait(0.6f);
  EXPECT_FLOAT_EQ(barY(), -3.5f);
  EXPECT_FLOAT_EQ(cameraY(), -1.0f) << "down by the bar's height";
  expectScale("Room/Bar/Point1/Bob", Vec3(0.7f));
  EXPECT_TRUE(character("Room/Bar/Point1/Bob").isAllowToDrag);
  EXPECT_FLOAT_EQ(buttonY(), 140.0f);
  EXPECT_TRUE(buttonWorks());
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(theBar().isCharacterPanelOpen);

  tapButton();
  wait(1.0f);
  EXPECT_FALSE(object("Room/Bar").activeSelf());
  EXPECT_FLOAT_EQ(barY(), -4.5f);
  EXPECT_FLOAT_EQ(cameraY(), 0.0f);
  expectScale("Room/Bar/Point1/Bob", Vec3(0.1f));
  EXPECT_FALSE(character("Room/Bar/Point1/Bob").isAllowToDrag);
  EXPECT_FLOAT_EQ(buttonY(), 10.0f);
  EXPECT_FALSE(theBar().isCharacterPanelOpen);
}

TEST_F(CharacterBarControllerTest, ClosingSendsTheToysTiedToItBackToTheirPlaces) {
  RoomOptions o = room();
  o.templates = R"({"Thread": {"name": "Thread", "components": [{"type": "LineRenderer"},
      {"type": "ThreadRenderer", "arrayOfThreadPoints": ["./P0", "./P1"]}], "children": [{"name": "P0"}, {"name": "P1"}]}})";
  // A kite tied to the bar's last point.
  std::string withToy = bar(3, {"Bob"});
  const std::string lastPoint = R"("name": "Point3", "position": [0.000000, -0.3])";
  withToy.replace(withToy.find(lastPoint) + lastPoint.size(), 0, R"(, "children": [{"name": "Kite", "position": [1, 1.2],
      "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Apple"}, {"type": "BoxCollider2D", "size": [0.6, 0.6]},
        {"type": "AttacherObjects", "startingStaticPoint": "Room/Bar/Point3", "endingMovingPoint": "Room/Bar/Point3/Kite",
         "ThreadTemplate": "Thread"}]}])");
  loadScene(roomScene(withToy, o));
  wait(1.0f);
  openBar();
  Transform& kite = object("Room/Bar/Point3/Kite").transform();
  kite.setLocalPosition({2, 3, 0});
  theBar().ClosePanel();
  wait(0.5f);
  EXPECT_NEAR(glm::distance(kite.localPosition(), Vec3(1, 1.2f, 0)), 0.0f, 1e-4f);
}

TEST_F(CharacterBarControllerTest, ASaveClosesIt) {
  load(bar(3, {"Bob"}) + R"(, {"name": "Saver", "components": [{"type": "StateSaverAndLoader"}]})");
  openBar();
  ASSERT_TRUE(StateSaverAndLoader::instance->SaveTheState());
  wait(1.0f);
  EXPECT_FALSE(object("Room/Bar").activeSelf()) << "the characters are back in the closed bar before the room is left";
  EXPECT_EQ(logCount("This room has no character bar"), 0);
}

TEST_F(CharacterBarControllerTest, ItLetsGoOnlyOfACameraHoldItTookItself) {
  load(bar(3, {"Bob"}) + ", " + draggable("Apple", {2, 1}, 5));
  openBar();
  drag({2, 1, 0}, {-1, 0, 0});
  world.frame(kFrame);
  EXPECT_TRUE(CameraController::stop) << "the apple's release is still to come";
  settle();
  EXPECT_FALSE(CameraController::stop);
  // A touch that scrolls the bar is the bar's own hold.
  press({3, -3.5f, 0});
  EXPECT_TRUE(CameraController::stop);
  release();
  settle();
  EXPECT_FALSE(CameraController::stop);
}

// A room left while the bar slides (a door's save closes it, a child taps the button and goes)
// never sees the slide end; the bar's hold must go with it, or the next room cannot be panned.
TEST_F(CharacterBarControllerTest, ARoomLeftWhileTheBarSlidesKeepsNoHoldOnTheCamera) {
  for (const bool opening : {true, false}) {
    SCOPED_TRACE(opening ? "opening" : "closing");
    load(bar(3, {"Bob"}));
    if (opening) {
      theBar().OpenPanel();
    } else {
      openBar();
      theBar().ClosePanel();
    }
    wait(0.2f);
    ASSERT_TRUE(CameraController::stop) << "the slide holds the camera";
    world.clearScene();
    EXPECT_FALSE(CameraController::stop);
    resetInteractionStatics();
  }
}

TEST_F(CharacterBarControllerTest, ScrollsWithTheFingerWithinItsRange) {
  load(bar(3, {"Bob"}));
  openBar();
  // The bar is 12 wide, the view 10.625: it may move 0.6875 either way.
  press({3, -3.5f, 0});
  moveTo({-3, -3.5f, 0});
  EXPECT_NEAR(object("Room/Bar").transform().localPosition().x, -0.6875f, 1e-4f);
  moveTo({5, -3.5f, 0});
  EXPECT_NEAR(object("Room/Bar").transform().localPosition().x, 0.6875f, 1e-4f);
  moveTo({3.2f, -3.5f, 0});
  EXPECT_NEAR(object("Room/Bar").transform().localPosition().x, 0.2f, 1e-4f);
  release();
  // A touch that begins above the bar does not move it.
  press({0, 0, 0});
  moveTo({0, -3.5f, 0});
  moveTo({-4, -3.5f, 0});
  release();
  EXPECT_NEAR(object("Room/Bar").transform().localPosition().x, 0.2f, 1e-4f);
}

TEST_F(CharacterBarControllerTest, StretchedToTheViewItCannotScroll) {
  load(bar(3, {"Bob"}, R"("isScrollingOff": true)"));
  EXPECT_FALSE(theBar().isScrollingOff);
  const auto* sprite = object("Room/Bar").getComponent<SpriteRenderer>();
  EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Sliced);
  EXPECT_NEAR(sprite->bounds().size.x, 10.625f, 1e-3f) << "as wide as the view";
  openBar();
  press({3, -3.5f, 0});
  moveTo({-3, -3.5f, 0});
  release();
  EXPECT_NEAR(object("Room/Bar").transform().localPosition().x, 0.0f, 1e-4f);
}

TEST_F(CharacterBarControllerTest, CharactersStepAsideToOpenAGapAtTheNearestPoint) {
  load(bar(3, {"Bob", "Cy", "Dee"}));
  openBar();
  // Dee leaves point 2 and is carried over point 0: Bob and Cy move one place toward point 2.
  pressFigure(character("Room/Bar/Point3/Dee"));
  moveTo({-1.5f, -3.1f, 0});
  moveTo({-3, -3.1f, 0});
  wait(0.3f);
  EXPECT_EQ(point(0).childCount(), 0);
  EXPECT_EQ(onPoint(1), "Bob");
  EXPECT_EQ(onPoint(2), "Cy");
  EXPECT_NEAR(point(1).child(0)->localPosition().x, 0.0f, 1e-4f) << "glided onto its new point";
  release();
  wait(0.5f);
  EXPECT_EQ(onPoint(0), "Dee") << "let go over the gap, it goes into it";
}

TEST_F(CharacterBarControllerTest, WithEveryPointTakenTheCharactersCrowdTowardPointZero) {
  // Eve stands in the room at the bar's height, so a touch on her feet begins inside the bar.
  load(bar(2, {"Bob", "Cy"}) + ", " + figure("Room/Eve", {4, -3.6f}, {"", false, 0.7f}));
  openBar();
  press({4, -3.3f, 0});
  moveTo({-1.5f, -3.1f, 0});
  wait(0.3f);
  EXPECT_EQ(point(0).childCount(), 2);
  EXPECT_EQ(onPoint(0, 1), "Cy");
  EXPECT_EQ(point(1).childCount(), 0);
}

TEST_F(CharacterBarControllerTest, TakesInACharacterLetGoOverItAndSendsWhatItHoldsHome) {
  load(bar(3, {"Bob", "Cy"}) + ", " + ground("Floor", -2) + ", " + figure("Room/Ann", {2, -2}, {"", true, 1.0f}) + ", " +
       draggable("Apple", {-2, 1}, 2, R"("arrayOfAreasToCollideWith": ["Room/Ann/Bones/LeftArm_3/LeftHand/LeftGrip"])"));
  CharacterManager& ann = character("Room/Ann");
  GameObject& apple = object("Room/Apple");
  giveAnimator("Room/Ann", {"Idle", "Sit"});
  drag({-2, 1, 0}, {2.4f, -1, 0});
  settle();
  ASSERT_EQ(apple.transform().parent(), &object("Room/Ann/Bones/LeftArm_3/LeftHand/LeftGrip").transform());
  openBar();
  ann.getComponent<Animator>()->play("Sit");
  Log::clear();

  // The touch begins in the room: passing over Bob opens no gap, letting go over the bar takes
  // Ann in at the nearest free point.
  pressFigure(ann);
  moveTo({-3, -2.8f, 0});
  EXPECT_EQ(onPoint(0), "Bob");
  moveTo({0.3f, -2.8f, 0});
  release();
  wait(0.5f);
  EXPECT_EQ(ann.transform().parent(), &point(2));
  EXPECT_EQ(ann.transform().localPosition(), Vec3(0));
  EXPECT_EQ(ann.transform().localScale(), Vec3(0.7f, 0.7f, 1));
  EXPECT_EQ(ann.transform().find("SpriteMeshes/Body")->gameObject().getComponent<Renderer>()->sortingLayerName(),
            "Character_Layer");
  EXPECT_EQ(ann.getComponent<Animator>()->currentState(), "Idle") << "back to its first clip";
  EXPECT_FALSE(ann.transform().find("Bones/LeftArm_3/LeftHand")->gameObject().activeSelf());
  EXPECT_FALSE(ann.getComponent<PlacingObjectData>()->enabled());
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_EQ(logCount("Resetting the Character Position."), 0) << "no release behaviour ran";
  EXPECT_EQ(logCount("Object is dragged inside an area"), 0);
  // The apple went home.
  EXPECT_EQ(apple.transform().parent(), &object("Room").transform());
  EXPECT_NEAR(glm::distance(apple.transform().position(), Vec3(-2, 1, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(apple.getComponent<Renderer>()->sortingLayerName(), "Default");
}

TEST_F(CharacterBarControllerTest, TakesInACharacterLetGoOverTheMovingBar) {
  load(bar(3, {"Bob"}) + ", " + ground("Floor", -2) + ", " + figure("Room/Ann", {2, -2}, {"", false, 1.0f}));
  CharacterManager& ann = character("Room/Ann");
  openBar();
  pressFigure(ann);
  moveTo({0.3f, -2.5f, 0});
  theBar().ClosePanel();  // a save closes it, say
  wait(0.1f);
  release();
  wait(1.0f);
  EXPECT_EQ(ann.transform().parent(), &point(2));
  EXPECT_FALSE(object("Room/Bar").activeSelf());
}

TEST_F(CharacterBarControllerTest, TheButtonPressedWhileACharacterIsHeldTakesItInAndCloses) {
  load(bar(3, {"Bob"}) + ", " + ground("Floor", -2) + ", " + figure("Room/Ann", {2, -2}, {"", false, 1.0f}));
  CharacterManager& ann = character("Room/Ann");
  openBar();
  pressFigure(ann);
  moveTo({0.3f, -2.5f, 0});
  theBar().PanelButtonFunction();
  EXPECT_EQ(ann.transform().parent(), &point(2));
  EXPECT_FALSE(ItemMover::selectedItem);
  release();
  wait(1.0f);
  EXPECT_FALSE(object("Room/Bar").activeSelf());
  EXPECT_EQ(ann.transform().parent(), &point(2));
}

TEST_F(CharacterBarControllerTest, ABarWithoutStandingPointsTakesNobodyIn) {
  load(bar(0, {}) + ", " + ground("Floor", -2) + ", " + figure("Room/Ann", {2, -2}, {"", false, 1.0f}));
  CharacterManager& ann = character("Room/Ann");
  openBar();
  pressFigure(ann);
  moveTo({0.3f, -2.5f, 0});
  release();
  settle();
  EXPECT_EQ(ann.transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(ann.transform().position(), Vec3(2, -2, 0)), 0.0f, 1e-4f) << "back where its drag began";
  EXPECT_EQ(logCount("Resetting the Character Position."), 1);
}

}  // namespace
}  // namespace mh::test
