// A bed sheet let go in a room: it settles as a character would (a free point or a point-less
// area around it or below it, the floor), or goes back where it started; on the floor right
// below another thing it is drawn in front of that thing; and it shows one pattern at a time.
#include <gtest/gtest.h>

#include "characters/BedSheetChanger.h"
#include "characters/CharacterFixture.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace mh::test {
namespace {

constexpr const char* kSheet = "Room/Sheet";

std::string sheet(Vec2 at, const std::string& fields = "", int shown = 0) { return bedSheet(kSheet, at, 3, shown, fields); }

constexpr int kByHeight = -1;
constexpr const char* kMayLieOnBed = R"("arrayOfAreasToCollideWith": ["Room/Bed"])";

class BedSheetChangerTest : public CharacterTest {
 protected:
  void load(const std::string& objects) {
    loadScene(roomScene(objects));
    s = object(kSheet).getComponent<BedSheetChanger>();
  }
  void dragTo(Vec3 to) {
    drag(s->transform().position(), to);
    settle();
  }
  Vec3 at() const { return s->transform().position(); }
  std::string parent() const {
    const Transform* p = s->transform().parent();
    return p ? p->gameObject().name() : std::string();
  }
  std::string layer() const { return s->getComponent<Renderer>()->sortingLayerName(); }
  BedSheetChanger* s = nullptr;
};

TEST_F(BedSheetChangerTest, SettlesAroundOrBelowItLikeACharacter) {
  struct Case {
    const char* what;
    std::string objects;
    Vec3 dropAt;
    const char* parent;
    Vec3 settled;
    int lowestOrder;  // kByHeight: the depth order of where it settled
  } cases[] = {
      {"a free point around it, with the area's clip",
       placingArea("Bed", {2, 0}, {1.5f, 1}, 1, R"("clipToPlay": "Characters/Mum/Lie")"), {2.1f, 0.05f, 0}, "Point1",
       {2, 0, 0}, 20},
      {"a switched-off area takes it all the same", placingArea("Bed", {2, 0}, {1.5f, 1}, 1, R"("enabled": false)"),
       {2.1f, 0.05f, 0}, "Point1", {2, 0, 0}, 20},
      {"a point-less area below: down onto its height", placingArea("Bed", {2, -1}, {1.5f, 1}, 0), {2, 1, 0}, "Bed",
       {2, -1, 0}, 20},
      {"the floor below: down onto it, sorted by the plain depth rule",
       placingArea("Bed", {8, 3}, {1, 1}, 1) + ", " + ground("Floor", -2) + ", " + ground("FloorLow", -3), {2, 1, 0}, "",
       {2, -2, 0}, kByHeight},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(sheet({-3, 2}, kMayLieOnBed) + ", " + c.objects);
    giveAnimator(kSheet, {"Idle", "Lie"});
    PlacedRecorder& placed = recordPlacements("Room/Bed");
    dragTo(c.dropAt);
    EXPECT_EQ(parent(), c.parent);
    EXPECT_NEAR(glm::distance(at(), c.settled), 0.0f, 1e-4f);
    EXPECT_EQ(s->GetLowesetSortingOrder(), c.lowestOrder == kByHeight ? Interactable::depthOrderFor(c.settled.y) : c.lowestOrder);
    EXPECT_EQ(layer(), "Default");
    EXPECT_TRUE(placed.arrivals.empty()) << "no placed event, as for a character";
    if (std::string(c.parent) == "Point1") {
      EXPECT_EQ(s->getComponent<Animator>()->currentState(), c.objects.find("Lie") != std::string::npos ? "Lie" : "Idle");
      EXPECT_EQ(s->lastInteractedWithObject.get(), &object("Room/Bed"));
    }
    resetInteractionStatics();
  }
}

// In a room, nothing below a sheet means it is under the floor or past the room's edge, where it
// would lie out of every finger's reach: it goes back to where it started.
TEST_F(BedSheetChangerTest, WhereNothingTakesItItGoesBackWhereItStarted) {
  struct Case {
    const char* what;
    std::string objects;
  } cases[] = {
      {"nothing at all below it", placingArea("Bed", {8, 3}, {1, 1}, 1)},
      {"only an area it may not use below it", placingArea("Bed", {8, 3}, {1, 1}, 1) + ", " +
                                                   placingArea("Shelf", {2, -1}, {1, 1}, 1)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(sheet({-3, 2}, kMayLieOnBed) + ", " + c.objects);
    const int startOrder = s->GetLowesetSortingOrder();
    dragTo({2, 1, 0});
    EXPECT_EQ(parent(), "Room");
    EXPECT_NEAR(glm::distance(at(), Vec3(-3, 2, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(s->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(logCount("Resetting the Character Position."), 0) << "none of a character's fall-back";
    EXPECT_EQ(layer(), "Default") << "at rest, not left over everything on the held layer";
    EXPECT_EQ(s->GetLowesetSortingOrder(), startOrder);
    resetInteractionStatics();
    Log::clear();
  }
}

TEST_F(BedSheetChangerTest, WithoutAnimationChangesItLooksOnlyForTheFloor) {
  load(sheet({-3, 2}, R"("isAllowToChangeAnimation": false, "arrayOfAreasToCollideWith": ["Room/Bed"])") + ", " +
       ground("Floor", -2) + ", " + placingArea("Bed", {2, 0}, {1.5f, 1}, 1));
  dragTo({2, 0, 0});
  EXPECT_EQ(parent(), "") << "the allowed bed is not even looked at";
  EXPECT_NEAR(at().y, -2.0f, 1e-4f);
}

// On the floor, a thing standing just above the sheet (within 0.1 of it for the physics query,
// within 0.2 by position, higher on the screen) lifts the sheet's order by its own highest one.
TEST_F(BedSheetChangerTest, OnTheFloorRightBelowAnotherThingItIsDrawnInFrontOfIt) {
  // Between two hundredths, so the depth order does not hang on rounding.
  const float y = -2.005f;
  struct Case {
    const char* what;
    const char* name;
    Vec2 bedAt;
    int raisedBy;
  } cases[] = {
      {"a bed 0.1 above it", "Bed", {1.0f, y + 0.1f}, 40},
      {"one of the same name never raises it", "Sheet", {1.0f, y + 0.1f}, 0},
      {"a bed 0.1 below it", "Bed", {1.0f, y - 0.1f}, 0},
      {"a bed beside it, out of reach", "Bed", {1.4f, y + 0.1f}, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bed draws from 30 to 40; its collider is a small box, so only its reach counts.
    const std::string bed = R"({"name": ")" + std::string(c.name) + R"(", "position": [)" + std::to_string(c.bedAt.x) +
                            ", " + std::to_string(c.bedAt.y) + R"(], "components": [
        {"type": "SpriteRenderer", "sprite": "KitchenScene/Cup", "sortingOrder": 30},
        {"type": "BoxCollider2D", "size": [0.3, 0.3]}, {"type": "Interactable", "isAllowToDrag": false}],
        "children": [{"name": "Pillow", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Egg", "sortingOrder": 40}]}]})";
    load(sheet({-3, 2}) + ", " + ground("Floor", -2) + ", " + bed);
    dragTo({1.0f, y, 0});
    EXPECT_NEAR(at().y, y, 1e-4f);
    const int expected = Interactable::depthOrderFor(y) + c.raisedBy;
    EXPECT_EQ(s->GetLowesetSortingOrder(), expected);
    EXPECT_EQ(s->transform().find("Pattern0")->gameObject().getComponent<Renderer>()->sortingOrder(), expected + 1)
        << "the patterns move with it as a block";
    resetInteractionStatics();
  }
}

TEST_F(BedSheetChangerTest, ItShowsOnePatternAndKnowsWhichAtStart) {
  load(sheet({-3, 2}, "", 2));
  EXPECT_EQ(s->currentDressNumber, 2) << "the pattern shown when the room starts";
  auto shown = [this] {
    std::string on;
    for (int i = 0; i < 3; ++i) on += object("Room/Sheet/Pattern" + std::to_string(i)).activeSelf() ? '1' : '0';
    return on;
  };
  s->ChangeMyDressTo(0);
  EXPECT_EQ(shown(), "100");
  EXPECT_EQ(s->currentDressNumber, 2) << "the number is the cloth's to write";
  s->ChangeMyDressTo(0);
  EXPECT_EQ(shown(), "100") << "the pattern already shown is shown again";
  s->ChangeMyDressTo(3);
  EXPECT_EQ(shown(), "100") << "a pattern that is not there changes nothing";
}

}  // namespace
}  // namespace mh::test
