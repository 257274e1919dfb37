// The UI's layout, hit tests and buttons, and that a press on the UI never reaches the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// Added to the Floor object, whose collider fills the view, so its count rises when a press gets
// past the UI. The tests add it from code, and the scene text never names it.
class PressCounter : public Component {
 public:
  int presses = 0;
  void onPointerDown() override { ++presses; }
};

// Keeps what a held button wired to it was told, in order.
class HoldRecorder : public Component {
 public:
  static constexpr const char* kTypeName = "UiHoldRecorder";
  // The hold test wires the button to these methods by name, so the strings listed here have to
  // match the ones it puts in pressMethod and releaseMethod.
  static void describe(Fields<HoldRecorder>& f) {
    f.method("Down", &HoldRecorder::Down);
    f.method("Up", &HoldRecorder::Up);
  }
  std::vector<std::string> heard;
  void Down() { heard.push_back("down"); }
  void Up() { heard.push_back("up"); }
};

// A button at the centre of the screen (200 x 100) over a world collider that covers the view.
const char* kScene = R"({
  "settings": { "camera": { "position": [0, 0, -10], "orthographicSize": 3 } },
  "objects": [
    { "name": "Floor", "components": [ { "type": "BoxCollider2D", "size": [20, 10] } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Panel", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-680, -384] } ],
        "children": [
          { "name": "Button", "components": [
            { "type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 100] },
            { "type": "Image" }, { "type": "Button" } ],
            "children": [ { "name": "Label", "components": [
              { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "Text", "text": "Go" } ] } ] },
          { "name": "Badge", "components": [
            { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [40, 30] },
            { "type": "Image" } ] }
        ] }
    ] }
  ]
})";

// Two listeners sit on the button, so one click adds two entries to calls_: an empty list means no
// click, and a size of two means exactly one. floor_ and button_ point at components that live in
// world_.
class UiEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(test::loadSceneText(world_, kScene), std::vector<std::string>{});
    floor_ = &world_.find("Floor")->addComponent<PressCounter>();
    button_ = world_.find("Button")->getComponent<Button>();
    ASSERT_TRUE(button_);
    button_->addListener([this] { calls_.push_back("first"); });
    button_->addListener([this] { calls_.push_back("second"); });
    test::runFrames(world_, 1);
  }
  // The press gets a frame of its own before the move and the lift are queued, so the button is
  // already held when the finger leaves. The click is decided by where the finger lifts, which is
  // why down and up are separate points.
  void tap(Vec2 down, Vec2 up) {
    world_.input().pushPointerDown(down);
    test::runFrames(world_, 1);
    world_.input().pushPointerMove(up);
    world_.input().pushPointerUp(up);
    test::runFrames(world_, 2);
  }
  World world_;
  PressCounter* floor_ = nullptr;
  Button* button_ = nullptr;
  std::vector<std::string> calls_;
};

// The canvas is 1360 x 768. The panel stretches over it less 680 x 384, so it spans x 340 to 1020
// and y 192 to 576. The badge hangs by its own top-right corner from the panel's, at (1020, 576),
// and spans x 980 to 1020 and y 546 to 576.
TEST_F(UiEventTest, RectsFollowAnchorsPivotsAndParents) {
  // The panel is the middle half of the screen; the badge sits in its top-right corner.
  const RectTransform* panel = world_.find("Panel")->getComponent<RectTransform>();
  const RectTransform* badge = world_.find("Badge")->getComponent<RectTransform>();
  EXPECT_EQ(panel->rect().size(), Vec2(680, 384));
  // Points lie a few pixels to either side of an edge: x 341 is inside the panel and 339 is not,
  // while x 975 misses the badge on the left and y 540 misses it from below.
  struct Case {
    const RectTransform* rect;
    Vec2 point;
    bool inside;
  } cases[] = {
      {panel, {341, 193}, true},  {panel, {339, 193}, false}, {panel, {1019, 575}, true},
      {badge, {1015, 572}, true}, {badge, {975, 572}, false}, {badge, {1015, 540}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.rect->containsCanvasPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(UiEventTest, ATapOnTheButtonClicksInOrderAndNeverReachesTheWorld) {
  // The button spans x 580 to 780 and y 334 to 434, so a finger that drifts ten pixels between
  // press and lift still clicks.
  tap({680, 384}, {690, 390});
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(floor_->presses, 0);
  // This point is outside the panel as well as the button, so nothing of the UI lies under it.
  tap({100, 100}, {100, 100});
  EXPECT_EQ(floor_->presses, 1) << "outside the UI the world gets the press";
  EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(UiEventTest, ReleasingOffTheButtonOrADisabledButtonDoesNotClick) {
  // The lift at x 900 is past the button's right edge at 780, though still within the panel.
  tap({680, 384}, {900, 384});
  EXPECT_TRUE(calls_.empty()) << "released outside";
  button_->interactable = false;
  tap({680, 384}, {680, 384});
  EXPECT_TRUE(calls_.empty()) << "not interactable";
  EXPECT_EQ(floor_->presses, 0) << "a disabled button still covers the world";
  // Hiding the parent takes the button out of the hit test too. The button is still not
  // interactable here, so the press that now reaches the floor is due to the hiding alone.
  world_.find("Panel")->setActive(false);
  tap({680, 384}, {680, 384});
  EXPECT_EQ(floor_->presses, 1) << "a hidden panel lets presses through";
}

// Three states part ways when the finger slides off: the pressed look and the pointer-over-UI flag
// end at once, while the selection lasts until the finger lifts.
TEST_F(UiEventTest, PressedLookAndSelectionLastWhileHeldOver) {
  Input& input = world_.input();
  input.pushPointerDown({680, 384});
  test::runFrames(world_, 1);
  EXPECT_TRUE(button_->isPressed());
  EXPECT_TRUE(input.hasSelectedUi());
  EXPECT_TRUE(input.isPointerOverUi());
  EXPECT_EQ(world_.find("Button")->getComponent<Image>()->drawColor(), button_->pressedColor);
  input.pushPointerMove({100, 100});
  test::runFrames(world_, 1);
  EXPECT_FALSE(button_->isPressed()) << "slid off";
  EXPECT_TRUE(input.hasSelectedUi());
  EXPECT_FALSE(input.isPointerOverUi());
  input.pushPointerUp({100, 100});
  test::runFrames(world_, 1);
  EXPECT_FALSE(input.hasSelectedUi());
}

TEST_F(UiEventTest, AHeldButtonSaysWhenItsPressBeginsAndEndsWhateverEndsIt) {
  // The type is registered before the button has to call its methods by name.
  ComponentRegistry::global().add<HoldRecorder>();
  GameObject& target = world_.createObject("Target");
  HoldRecorder& recorder = target.addComponent<HoldRecorder>();
  button_->clickTarget = target.ref();
  button_->pressMethod = "Down";
  button_->releaseMethod = "Up";
  GameObject& buttonObject = button_->gameObject();
  Input& input = world_.input();
  // Each row ends the press in another way, but the recorder must hear the same "down", "up" pair
  // every time. Only a lift over the button may also click.
  struct Case {
    const char* what;
    std::function<void()> end;  // with the finger down on the button, ends the press
    bool clicks;
  } cases[] = {
      {"lifted over the button", [&] { input.pushPointerUp({680, 384}); }, true},
      {"slid off and lifted", [&] {
         input.pushPointerMove({100, 100});
         // The slide needs a frame of its own, so the button sees the finger leave before it sees
         // the lift.
         test::runFrames(world_, 1);
         input.pushPointerUp({100, 100});
       }, false},
      {"hidden while held", [&] { buttonObject.setActive(false); }, false},
      {"made not interactable", [&] { button_->interactable = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The third row leaves the button hidden and the fourth leaves it not interactable, so both
    // are restored before the next press.
    buttonObject.setActive(true);
    button_->interactable = true;
    recorder.heard.clear();
    calls_.clear();
    input.pushPointerDown({680, 384});
    test::runFrames(world_, 1);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"down"});
    EXPECT_TRUE(button_->isHeld());
    test::runFrames(world_, 3);
    EXPECT_EQ(recorder.heard.size(), 1u) << "held: nothing more is said";
    c.end();
    test::runFrames(world_, 2);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(button_->isHeld());
    EXPECT_EQ(!calls_.empty(), c.clicks);
    // Hiding or disabling the button ends its press while the finger is still down. Those rows
    // lift it here, which also leaves the pointer up for the next row.
    if (input.mouseButton()) {
      input.pushPointerUp({680, 384});
      test::runFrames(world_, 2);
    }
    EXPECT_EQ(recorder.heard.size(), 2u) << "a later lift ends nothing more";
  }
}

// The label stretches over the whole button, so the tap at (640, 370) lands on both. With
// raycastTarget off the label does not take the press, and the button's two listeners each run
// once.
TEST_F(UiEventTest, LabelsLetPressesThroughToTheirButton) {
  EXPECT_FALSE(world_.find("Label")->getComponent<Graphic>()->raycastTarget);
  tap({640, 370}, {640, 370});
  EXPECT_EQ(calls_.size(), 2u);
}

TEST(ImageFillTest, FillAmountStaysWithinZeroAndOne) {
  World world;
  Image& image = world.createObject("Bar").addComponent<Image>();
  // One value below the range, one inside it and one above. The checks hold the bounds only, not
  // the exact result.
  for (float v : {-1.0f, 0.25f, 3.0f}) {
    image.setFillAmount(v);
    EXPECT_GE(image.fillAmount(), 0.0f);
    EXPECT_LE(image.fillAmount(), 1.0f);
  }
}

}  // namespace
}  // namespace mh
