// A character let go in a room: where it settles (a free point of an allowed area around it or
// below it, the ground, back to the bar or to where its drag began), how it is sorted among the
// characters near it, its outfits and its hands' draw order.
#include <gtest/gtest.h>

#include "characters/CharacterBarController.h"
#include "characters/CharacterFixture.h"
#include "characters/CharacterManager.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace mh::test {
namespace {

constexpr const char* kAnn = "Room/Ann";

// A figure's paths change as it moves from parent to parent, so tests hold on to the figure.
class CharacterManagerTest : public CharacterTest {
 protected:
  // Loads the scene and takes hold of Ann.
  void load(const std::string& objects) {
    // Ann has to be looked up straight after loading, while she still stands at Room/Ann. The
    // scene text must therefore contain her, or the lookup throws.
    loadScene(roomScene(objects));
    a = &character(kAnn);
  }
  // Drags the character by its middle so that its feet end at `feet`.
  void dragFeetTo(CharacterManager& c, Vec3 feet) {
    // The same offset is used at both ends, so the feet move by the full distance asked for. One
    // unit up is the middle of a figure at scale 1, but the top edge of the box at Ann's usual
    // 0.5; a smaller scale would put the press above the box.
    drag(c.transform().position() + Vec3(0, 1, 0), feet + Vec3(0, 1, 0));
    // The release is acted on only after the drag call returns, so checks have to wait for this.
    settle();
  }
  static Vec3 at(const Component& c) { return c.transform().position(); }
  // Empty means no parent at all. A figure let go on the ground ends that way, although it was
  // loaded under Room.
  static std::string parentOf(const Component& c) {
    const Transform* p = c.transform().parent();
    return p ? p->gameObject().name() : std::string();
  }
  // The path is relative to the figure, so it still works after the figure has changed parents.
  // The part must exist.
  static GameObject& part(const Component& c, std::string_view path) { return c.transform().find(path)->gameObject(); }
  static int order(const Component& c, std::string_view path) { return part(c, path).getComponent<Renderer>()->sortingOrder(); }
  // The body stands in for the whole figure here, as the left hand does for both hands below.
  static std::string bodyLayer(const Component& c) {
    return part(c, "SpriteMeshes/Body").getComponent<Renderer>()->sortingLayerName();
  }
  static bool handShown(const Component& c) { return part(c, "Bones/LeftArm_3/LeftHand").activeSelf(); }
  CharacterManager* a = nullptr;
};

// A bare JSON field, without braces, to be joined into the manager's own. Scenes using it contain
// a Seat even when none should be reached; it then stands far off at (8, 3).
constexpr const char* kMaySit = R"("arrayOfAreasToCollideWith": ["Room/Seat"])";

std::string ann(const std::string& managerFields = kMaySit, Vec2 at = {-3, -2}, float scale = 0.5f) {
  return figure(kAnn, at, {managerFields, false, scale});
}

// Outfit numbers count from 0, so Dress_1 is 0 and Dress_3 is 2. The manager is given no fields
// for hands or body parts, so what is checked here is what it collected by itself.
TEST_F(CharacterManagerTest, SetUpFindsTheHandsTheBodyPartsAndTheOutfitWorn) {
  load(ann(""));
  CharacterManager& c = (*a);
  ASSERT_EQ(c.arrayOfHands.size(), 2u);
  EXPECT_EQ(c.arrayOfHands[0].get(), &object("Room/Ann/Bones/LeftArm_3/LeftHand").transform());
  EXPECT_EQ(c.arrayOfHands[1].get(), &object("Room/Ann/Bones/RightArm_3/RightHand").transform());
  EXPECT_EQ(c.arrayOfBodyParts.size(), 2u) << "the two grip points";
  EXPECT_EQ(c.currentDressNumber, 0);
  // The last outfit worn counts; none worn leaves the number alone.
  object("Room/Ann/Dress_3").setActive(true);
  c.GetActiveDressNumber();
  EXPECT_EQ(c.currentDressNumber, 2);
  for (const char* d : {"Room/Ann/Dress_1", "Room/Ann/Dress_3"}) object(d).setActive(false);
  c.GetActiveDressNumber();
  EXPECT_EQ(c.currentDressNumber, 2);
}

TEST_F(CharacterManagerTest, SitsOnAFreePointWithItsClipAndNoPlacedEvent) {
  // The area names its clip by a path ending in Sit, while the animator knows it just as Sit, so
  // the last part of the path has to be what is matched.
  load(ann() + ", " + ground("Floor", -2) + ", " +
                      placingArea("Seat", {2, 0}, {1, 1}, 1, R"("clipToPlay": "Characters/Mum/Sit")"));
  giveAnimator(kAnn, {"Idle", "Sit"});
  // Recording must start before the drag, or an event raised on arrival would be missed and the
  // empty list would prove nothing.
  PlacedRecorder& placed = recordPlacements("Room/Seat");
  // Let go 0.1 off the point both ways, so that ending exactly on it shows the glide.
  dragFeetTo(*a, {2.1f, 0.1f, 0});

  EXPECT_EQ(parentOf(*a), "Point1");
  EXPECT_NEAR(glm::distance(at(*a), Vec3(2, 0, 0)), 0.0f, 1e-4f) << "glided onto the point";
  EXPECT_EQ(a->transform().localScale(), Vec3(0.5f, 0.5f, 1)) << "its own start scale, not the drag's";
  // 20 is the order the area hands out. It goes to the figure's lowest piece, and the others keep
  // their distance above it.
  EXPECT_EQ(a->GetLowesetSortingOrder(), 20) << "just in front of the seat";
  EXPECT_EQ(bodyLayer(*a), "Default");
  EXPECT_EQ(a->getComponent<Animator>()->currentState(), "Sit");
  EXPECT_TRUE(placed.arrivals.empty()) << "a character never raises the placed event";
  EXPECT_EQ((*a).lastInteractedWithObject.get(), &object("Room/Seat"));
  EXPECT_TRUE(handShown(*a));
  EXPECT_EQ(logCount("Object is dragged inside an area"), 1);
}

// What the walk over the colliders around the dropped character decides.
TEST_F(CharacterManagerTest, AroundItAnAllowedAreaWinsAndGroundCountsOnlyAfterTheWholeWalk) {
  // The ground comes first in the text so that the walk meets it before the seat. If ground were
  // accepted on sight, the second case would leave Ann without a parent.
  const std::string groundThenSeat = ground("Floor", 0, 1, 3) + ", " + placingArea("Seat", {2, 0}, {1, 1}, 1);
  struct Case {
    const char* what;
    std::string objects;
    bool seatTaken;
    bool takePoint;  // else it stays where dropped (on the ground) or falls below
    float y;         // its height once settled
  } cases[] = {
      {"every point taken: the ground met in the same walk holds it", groundThenSeat, true, false, 0.0f},
      {"a free point wins over ground met first", groundThenSeat, false, true, 0.0f},
      {"a disabled placing component still takes it", placingArea("Seat", {2, 0}, {1, 1}, 1, R"("enabled": false)"), false,
       true, 0.0f},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(ann() + ", " + c.objects);
    // An empty child is enough to make the point count as taken.
    if (c.seatTaken) world.createObject("Taken", &object("Room/Seat/Point1").transform());
    dragFeetTo(*a, {2, 0, 0});
    EXPECT_EQ(parentOf(*a), c.takePoint ? "Point1" : "");
    EXPECT_NEAR(at(*a).y, c.y, 1e-4f);
    if (!c.takePoint) {
      // Standing on the ground, her lowest piece takes the depth order of her height times 40,
      // rather than an area's fixed order.
      EXPECT_EQ(a->GetLowesetSortingOrder(), Interactable::depthOrderFor(c.y) * 40) << "sorted by its height";
    }
    // Several scenes are loaded within one test, so the shared interaction state has to be reset
    // by hand between them.
    resetInteractionStatics();
  }
}

// The other area carries the Ground tag but also a placing component, and it is not on Ann's list.
// The drop at (2, 0) fails, the second try at (-3, -2) finds nothing either, and she stays there:
// two reset lines, not an endless retry.
TEST_F(CharacterManagerTest, AnAreaItMayNotUseIsIgnoredEvenWhenTaggedGround) {
  load(ann() + ", " + placingArea("Seat", {8, 3}, {1, 1}, 1) + ", " + placingArea("Other", {2, 0}, {1, 1}, 0, "", "Ground"));
  dragFeetTo(*a, {2, 0, 0});
  EXPECT_EQ(logCount("Object is dragged inside an area"), 0);
  EXPECT_EQ(logCount("Resetting the Character Position."), 2) << "nothing held it, here or where the drag began";
  EXPECT_NEAR(glm::distance(at(*a), Vec3(-3, -2, 0)), 0.0f, 1e-4f);
}

// Ann is let go at height 1, above everything in the scene, and must come down with x still at 2.
// An area without points becomes her parent itself, while ground leaves her without one; of the
// floors at -2 and -3 the higher one stops her.
TEST_F(CharacterManagerTest, BelowItAFreePointAPointlessAreaOrTheNearestGround) {
  struct Case {
    const char* what;
    std::string objects;
    const char* parent;
    float y;
  } cases[] = {
      {"a free point below", placingArea("Seat", {2, -1}, {1, 1}, 1), "Point1", -1.0f},
      {"a point-less area below: down onto its height", placingArea("Seat", {2, -1}, {1, 1}, 0), "Seat", -1.0f},
      {"the nearest ground below", placingArea("Seat", {8, 3}, {1, 1}, 1) + ", " + ground("Floor", -2) + ", " +
           ground("FloorLow", -3), "", -2.0f},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    load(ann(R"("arrayOfAreasToCollideWith": ["Room/Seat"])") + ", " + c.objects);
    dragFeetTo(*a, {2, 1, 0});
    EXPECT_EQ(parentOf(*a), c.parent);
    EXPECT_NEAR(at(*a).y, c.y, 1e-4f);
    EXPECT_NEAR(at(*a).x, 2.0f, 1e-4f);
    EXPECT_EQ(logCount("Resetting the Character Position."), 0);
    resetInteractionStatics();
    // The reset lines are counted in every round, so an earlier case must not leave any behind.
    Log::clear();
  }
}

TEST_F(CharacterManagerTest, WithoutAnimationChangesItLooksOnlyForGround) {
  const std::string fields = R"("isAllowToChangeAnimation": false, "arrayOfAreasToCollideWith": ["Room/Seat"])";
  load(ann(fields) + ", " + ground("Floor", -2) + ", " + placingArea("Seat", {2, 0}, {1, 1}, 1));
  dragFeetTo(*a, {2, 0, 0});
  EXPECT_EQ(parentOf(*a), "") << "the allowed seat is not even looked at";
  EXPECT_NEAR(at(*a).y, -2.0f, 1e-4f) << "it falls to the ground below";
  // The floor's box is 0.3 high around -2, so feet at -2.05 are already within it. She is not
  // pulled to the strip's own height, and her draw order follows -2.05 as well.
  dragFeetTo(*a, {-1, -2.05f, 0});
  EXPECT_NEAR(at(*a).y, -2.05f, 1e-4f) << "standing on ground it stays where it was let go";
  EXPECT_EQ(a->GetLowesetSortingOrder(), Interactable::depthOrderFor(-2.05f) * 40);
}

TEST_F(CharacterManagerTest, CharactersNearbyAreStackedTenOrdersApartFromTheDroppedOnesHeight) {
  // In file order, which is the order the physics query returns them: Ben, Cat, Ann; Dan stands
  // too far away to be found.
  load(figure("Room/Ben", {0.2f, -2.2f}) + ", " + figure("Room/Cat", {-0.3f, -1.8f}) + ", " + ann("", {-3, -2}) +
                      ", " + figure("Room/Dan", {1.2f, -2}) + ", " + ground("Floor", -2));
  auto lowest = [this](std::string_view path) { return character(path).GetLowesetSortingOrder(); };
  // Read before the drag, as the value Dan must still have afterwards.
  const int danBefore = lowest("Room/Dan");
  dragFeetTo(*a, {0, -2, 0});
  // The base comes from Ann's height of -2 alone, although Ben stands at -2.2 and Cat at -1.8. The
  // three then get d, d + 10 and d + 20.
  const int d = Interactable::depthOrderFor(-2.0f) * 40;
  EXPECT_EQ(lowest("Room/Ben"), d);
  EXPECT_EQ(lowest("Room/Cat"), d + 10);
  EXPECT_EQ(a->GetLowesetSortingOrder(), d + 20);
  EXPECT_EQ(lowest("Room/Dan"), danBefore);
  // The head draws at 7 and the lowest piece, the right arm, at 3, which is where the 4 comes
  // from.
  EXPECT_EQ(orderOf("Room/Cat/SpriteMeshes/Head"), d + 10 + 4) << "each figure moves as a block";
}

// Dropped where nothing holds it: into the bar when the drag began in it (at or below -3.5), else
// back to where the drag began and let go there once more.
TEST_F(CharacterManagerTest, FallsBackIntoTheBarOrToWhereItsDragBegan) {
  // The ground covers only x from 1 to 10, so nothing holds a figure let go at x = -4.
  const std::string floorRight = ground("Floor", -2, 1, 10);
  struct Case {
    const char* what;
    Vec2 start;
    int barPoints;
    std::vector<std::string> inBar;
    std::string objects;
    const char* parent;
    int resets;      // lines "Resetting the Character Position."
    int onPointOne;  // characters on the bar's first point afterwards
  } cases[] = {
      {"from the bar (exactly -3.5): onto its nearest free point", {-4, -3.5f}, 3, {}, floorRight, "Point1", 1, 1},
      {"from the bar with every point taken: point 0 takes a second", {-4, -3.5f}, 2, {"Bob", "Cy"}, floorRight, "Point1",
       1, 2},
      {"from the room: the release runs again at the drag start, and only once more", {-4, 1}, 3, {}, floorRight, "", 2,
       0},
      {"from the room onto a seat at the drag start", {5, 1}, 3, {}, floorRight + ", " + placingArea("Seat", {5, 1}, {1, 1}, 1),
       "Point1", 1, 0},
      {"a bar without standing points: back to the drag start", {-4, -3.6f}, 0, {}, floorRight, "", 2, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ann is allowed the seat only in the case whose scene has one; elsewhere her list of areas
    // stays empty.
    const bool seat = c.objects.find("\"Seat\"") != std::string::npos;
    load(bar(c.barPoints, c.inBar) + ", " + ann(seat ? kMaySit : "", c.start) + ", " + c.objects);
    wait(1.0f);
    dragFeetTo(*a, {-4, 0, 0});
    EXPECT_EQ(logCount("Resetting the Character Position."), c.resets);
    // The seat's point is called Point1 like the bar's first one, so the name alone does not tell
    // them apart. The count of children on the bar's point does: 0 when she went to the seat.
    EXPECT_EQ(parentOf(*a), c.parent);
    if (c.barPoints > 0) {
      EXPECT_EQ(object("Room/Bar/Point1").transform().childCount(), c.onPointOne);
    }
    const float f = theBar().CharacterScalingUpFactor;
    EXPECT_EQ(a->transform().localScale(), Vec3(f, f, 1)) << "the bar's scale comes last";
    // Picks the cases that end in the bar: the drag began at -3.5 or lower and there is a point to
    // stand on. The start at -3.6 with a bar of no points belongs to the other branch.
    if (c.start.y <= -3.5f && c.barPoints > 0) {
      EXPECT_EQ(a->transform().localPosition(), Vec3(0));
      EXPECT_EQ(bodyLayer(*a), "Character_Layer");
      EXPECT_EQ(a->GetLowesetSortingOrder(), (*a).initSortingOrder);
      EXPECT_TRUE(handShown(*a)) << "its hands stay shown";
    } else {
      EXPECT_NEAR(glm::distance(at(*a), Vec3(c.start, 0)), 0.0f, 1e-4f);
      EXPECT_EQ(bodyLayer(*a), "Default") << "never left drawn over everything";
    }
    resetInteractionStatics();
    Log::clear();
  }
}

TEST_F(CharacterManagerTest, ChangingOutfitsShowsOnlyTheOneAskedFor) {
  load(ann(""));
  CharacterManager& c = (*a);
  // The argument counts from 0, so 2 shows Dress_3.
  c.ChangeMyDressTo(2);
  EXPECT_FALSE(object("Room/Ann/Dress_1").activeSelf());
  EXPECT_FALSE(object("Room/Ann/Dress_2").activeSelf());
  EXPECT_TRUE(object("Room/Ann/Dress_3").activeSelf());
  EXPECT_EQ(c.currentDressNumber, 0) << "the number stays as found at start";
  for (int outside : {3, -1}) {
    c.ChangeMyDressTo(outside);
    EXPECT_TRUE(object("Room/Ann/Dress_3").activeSelf()) << "an outfit that is not there changes nothing";
  }
}

// An argument of 1 puts the arm one above the highest body piece, 7 + 1 = 8, and 0 puts it one
// below the lowest, 5 - 1 = 4. Both are measured from the body and not from the arm, so a repeated
// event does not push the arm further.
TEST_F(CharacterManagerTest, HandEventsMoveOneArmInFrontOfOrBehindTheBodyUntilTheReset) {
  load(ann(""));
  CharacterManager& c = (*a);
  const char* left = "Room/Ann/SpriteMeshes/LeftArm_2";
  const char* right = "Room/Ann/SpriteMeshes/RightArm_2";
  // The body draws from 5 (body) to 7 (head).
  c.ChangeLeftHandSorting(1);
  c.ChangeRightHandSorting(1);
  EXPECT_EQ(orderOf(left), 8) << "in front of the whole body";
  EXPECT_EQ(orderOf(right), 3) << "the latch lets one hand event through until the reset";
  c.ResetMyAnimatorEventValues();
  c.ChangeLeftHandSorting(1);
  EXPECT_EQ(orderOf(left), 8) << "the same event again lands in the same place";
  c.ResetMyAnimatorEventValues();
  c.ChangeRightHandSorting(0);
  EXPECT_EQ(orderOf(right), 4) << "behind the body";
}

TEST_F(CharacterManagerTest, AThingInAHandStaysJustInFrontOfTheHand) {
  load(ann("", {0, -2}, 1.0f) +
                      ", " + draggable("Apple", {-3, 2}, 2, R"("arrayOfAreasToCollideWith": ["Room/Ann/Bones/LeftArm_3/LeftHand/LeftGrip"])"));
  GameObject& apple = object("Room/Apple");
  // The left hand is 0.4 to the side and 1 above the feet at (0, -2), so the apple is let go right
  // on the grip.
  drag({-3, 2, 0}, {0.4f, -1, 0});
  settle();
  ASSERT_EQ(apple.transform().parent(), &object("Room/Ann/Bones/LeftArm_3/LeftHand/LeftGrip").transform());
  EXPECT_EQ(apple.getComponent<Renderer>()->sortingOrder(), 5) << "its grip places it one above the arm";
  a->ChangeLeftHandSorting(1);
  EXPECT_EQ(orderOf("Room/Ann/SpriteMeshes/LeftArm_2"), 8);
  // The held thing keeps its distance of one: arm 4 and apple 5 become 8 and 9.
  EXPECT_EQ(apple.getComponent<Renderer>()->sortingOrder(), 9) << "it comes along when the arm moves in front";
}

TEST_F(CharacterManagerTest, PickedUpWhileAThingGlidesIntoItsHandItTakesTheThingAlong) {
  load(ann("", {0, -2}, 1.0f) + ", " + ground("Floor", -2) + ", " +
       draggable("Apple", {-3, 2}, 2, R"("arrayOfAreasToCollideWith": ["Room/Ann/Bones/LeftArm_3/LeftHand/LeftGrip"])"));
  GameObject& apple = object("Room/Apple");
  // Taken now because the path stops being valid once Ann is moved out of Room.
  Transform& grip = object("Room/Ann/Bones/LeftArm_3/LeftHand/LeftGrip").transform();
  // Let go 0.2 off the grip in both directions, which leaves a glide to interrupt.
  drag({-3, 2, 0}, {0.6f, -0.8f, 0});
  wait(0.1f);  // the release, and the glide into the hand has begun
  dragFeetTo(*a, {3, -2, 0});
  ASSERT_EQ(apple.transform().parent(), &grip);
  // Compared with where the grip is now, not where the glide was heading when it began: with Ann's
  // feet at (3, -2) the grip is at (3.4, -1).
  EXPECT_NEAR(glm::distance(apple.transform().position(), grip.position()), 0.0f, 1e-4f) << "in the hand, not in the air";
}

}  // namespace
}  // namespace mh::test
