#include <gtest/gtest.h>

#include <algorithm>

#include "core/KitchenFixture.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace mh::test {
namespace {

// Where the food rests on the counter and the plate: each stands on the bottom of its drawing.
const Vec3 kMeat{-3.25f, 0.62f, 0.0f};
const Vec3 kCheese{-4.55f, 0.62f, 0.0f};
const Vec3 kBread{-5.85f, 0.62f, 0.0f};
const Vec3 kApple{2.38f, 0.336f, 0.0f};
// The finger takes a thing a little above where it stands, on its drawing; moving the finger by
// d moves the thing by d.
const Vec3 kGrip{0.0f, 0.3f, 0.0f};
// Inside the pan's area, nearer its second point (0.69, 0.99) than its first (0.09, 0.99).
const Vec3 kInThePan{0.6f, 1.0f, 0.0f};
// Between the pot's area (right edge -0.34) and the pan's (left edge -0.27): both around it.
const Vec3 kBetweenPotAndPan{-0.305f, 1.2f, 0.0f};
// The kitchen sorts by height from y = 4 (half its background); the floor strips are centred
// at -1.575, -2.125 and -2.7 and the depth scale goes from 0.8 at y 0 to 1 at y -3.
constexpr float kFloorBackY = -1.575f;
constexpr int kFloorBackOrder = 557;
constexpr float kFloorBackScale = 0.8f + 0.2f * 1.575f / 3.0f;

bool logged(const std::string& line) {
  const auto& lines = Log::captured();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class KitchenRelease : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadKitchen();
    meat = &object("Kitchen/Cupboard/Point3/Meat");
    panPoint1 = &object("Kitchen/Cooker/Pan/Point1").transform();
    panPoint2 = &object("Kitchen/Cooker/Pan/Point2").transform();
    Log::clear();
  }
  static const SpriteRenderer& sprite(GameObject& o) { return *o.getComponent<SpriteRenderer>(); }
  // From the vegetable basket on the left to the plates on the table.
  void showBasketAndTable() { object("Main Camera").transform().setPosition({-1.85f, 0, -10}); }
  // Drags and returns the clock time of the release frame.
  double dropAt(Vec3 from, Vec3 to) {
    drag(from + kGrip, to + kGrip);
    return now();
  }

  GameObject* meat = nullptr;
  Transform* panPoint1 = nullptr;
  Transform* panPoint2 = nullptr;
};

TEST_F(KitchenRelease, TheMeatGlidesOntoThePansNearestPointAndThePanSaysSoWhenItArrives) {
  PlacedRecorder& pan = recordPlacements("Kitchen/Cooker/Pan");
  const double released = dropAt(kMeat, kInThePan);

  wait(0.2f);
  EXPECT_TRUE(pan.arrivals.empty()) << "still gliding";
  EXPECT_EQ(meat->transform().parent(), panPoint2);
  EXPECT_EQ(sprite(*meat).sortingLayerName(), "Default");
  EXPECT_EQ(sprite(*meat).sortingOrder(), 21) << "just in front of the pan (20)";
  EXPECT_TRUE(logged("Object is dragged inside an area"));

  settle();
  ASSERT_EQ(pan.arrivals.size(), 1u);
  EXPECT_EQ(pan.arrivals[0].point, panPoint2);
  const double glide = pan.arrivals[0].time - released;
  EXPECT_GE(glide, 0.05 + 0.25 - 1.5 * kFrame) << "0.05 s release wait, then a 0.25 s glide";
  EXPECT_LE(glide, 0.05 + 0.25 + 1.5 * kFrame);
  EXPECT_EQ(meat->transform().localPosition(), Vec3(0));
  EXPECT_EQ(meat->transform().localScale(), Vec3(1));
  EXPECT_EQ(item("Kitchen/Cooker/Pan/Point2/Meat").lastInteractedWithObject.get(), &object("Kitchen/Cooker/Pan"));
}

TEST_F(KitchenRelease, ATakenPointSendsTheNextObjectToTheNearestFreeOne) {
  PlacedRecorder& pan = recordPlacements("Kitchen/Cooker/Pan");
  GameObject& bread = object("Kitchen/Cupboard/Point1/Bread");
  dropAt(kMeat, kInThePan);
  settle();
  dropAt(kBread, kInThePan);
  settle();
  EXPECT_EQ(meat->transform().parent(), panPoint2);
  EXPECT_EQ(bread.transform().parent(), panPoint1);
  ASSERT_EQ(pan.arrivals.size(), 2u);
  EXPECT_EQ(pan.arrivals[1].point, panPoint1);
}

TEST_F(KitchenRelease, AFullAreaIsSkippedForTheNextOneAroundThenForTheGround) {
  GameObject& cheese = object("Kitchen/Cupboard/Point2/Cheese");
  GameObject& bread = object("Kitchen/Cupboard/Point1/Bread");
  GameObject& apple = object("Kitchen/Table/Plate/Point1/Apple");
  dropAt(kCheese, {-0.98f, 1.5f, 0});  // fills the pot's only point
  settle();
  ASSERT_EQ(cheese.transform().parent(), &object("Kitchen/Cooker/Pot/Point1").transform());

  struct Case {
    GameObject* item;
    Vec3 from;
    Transform* expectedParent;
  } cases[] = {
      {meat, kMeat, panPoint1},     // pot full: the pan, listed later and found next
      {&bread, kBread, panPoint2},  // the pan's other point
      {&apple, kApple, nullptr},    // pot and pan full: down to the floor
  };
  for (const Case& c : cases) {
    dropAt(c.from, kBetweenPotAndPan);
    settle();
    EXPECT_EQ(c.item->transform().parent(), c.expectedParent) << c.item->name();
  }
  EXPECT_NEAR(apple.transform().position().y, kFloorBackY, 1e-4f) << "fell onto the back floor strip";
  EXPECT_EQ(sprite(apple).sortingOrder(), kFloorBackOrder);
}

TEST_F(KitchenRelease, TheBasketHasNoPointsAndKeepsTheObjectWhereItWasDropped) {
  showBasketAndTable();
  PlacedRecorder& basket = recordPlacements("Kitchen/Basket");
  GameObject& apple = object("Kitchen/Table/Plate/Point1/Apple");
  const Vec3 spot{-6.4f, -1.8f, 0};
  dropAt(kApple, spot);
  settle();
  EXPECT_EQ(apple.transform().parent(), &object("Kitchen/Basket").transform());
  EXPECT_NEAR(apple.transform().position().x, spot.x, 1e-3f);
  EXPECT_NEAR(apple.transform().position().y, spot.y, 1e-3f);
  EXPECT_EQ(apple.transform().localScale(), Vec3(1));
  EXPECT_EQ(sprite(apple).sortingOrder(), 677) << "just in front of the basket (676)";
  EXPECT_TRUE(basket.arrivals.empty()) << "the placed event belongs to points";
}

TEST_F(KitchenRelease, DroppedAboveThePanTheMeatFindsItStraightBelow) {
  PlacedRecorder& pan = recordPlacements("Kitchen/Cooker/Pan");
  const double released = dropAt(kMeat, {0.6f, 2.3f, 0});
  settle();
  EXPECT_TRUE(logged("We raycasted and get an area with points or nor.."));
  EXPECT_FALSE(logged("Object is dragged inside an area"));
  EXPECT_EQ(meat->transform().parent(), panPoint2);
  EXPECT_EQ(sprite(*meat).sortingOrder(), 21);
  ASSERT_EQ(pan.arrivals.size(), 1u);
  EXPECT_EQ(pan.arrivals[0].point, panPoint2);
  EXPECT_NEAR(pan.arrivals[0].time - released, 0.3, 1.5 * kFrame);
}

TEST_F(KitchenRelease, DroppedAboveTheBasketAnObjectFallsIntoItOntoItsHeight) {
  showBasketAndTable();
  GameObject& apple = object("Kitchen/Table/Plate/Point1/Apple");
  dropAt(kApple, {-6.9f, 0.3f, 0});
  wait(0.3f);
  EXPECT_GT(apple.transform().position().y, -1.9f) << "still falling";
  settle();
  EXPECT_EQ(apple.transform().parent(), &object("Kitchen/Basket").transform());
  EXPECT_NEAR(apple.transform().position().x, -6.9f, 1e-3f);
  EXPECT_NEAR(apple.transform().position().y, -2.05f, 1e-4f) << "the basket's own height";
  EXPECT_EQ(sprite(apple).sortingOrder(), 677);
}

TEST_F(KitchenRelease, OnTheFloorAnObjectStaysAndSortsByItsHeight) {
  const Vec3 onTheBackStrip{-3.5f, kFloorBackY, 0};
  dropAt(kMeat, onTheBackStrip);
  settle();
  EXPECT_EQ(meat->transform().parent(), nullptr);
  EXPECT_NEAR(meat->transform().position().x, onTheBackStrip.x, 1e-3f);
  EXPECT_NEAR(meat->transform().position().y, onTheBackStrip.y, 1e-3f);
  EXPECT_EQ(sprite(*meat).sortingLayerName(), "Default");
  EXPECT_EQ(sprite(*meat).sortingOrder(), kFloorBackOrder);
  EXPECT_NEAR(meat->transform().localScale().x, kFloorBackScale, 1e-4f);
}

TEST_F(KitchenRelease, DroppedInMidAirAnObjectFallsToTheFloorStripBelowInHalfASecond) {
  dropAt(kMeat, {-3.5f, 0.0f, 0});
  wait(0.05f + 0.25f);
  const float halfway = meat->transform().position().y;
  EXPECT_LT(halfway, 0.0f);
  EXPECT_GT(halfway, kFloorBackY);
  wait(0.3f);
  EXPECT_NEAR(meat->transform().position().y, kFloorBackY, 1e-4f);
  EXPECT_EQ(sprite(*meat).sortingOrder(), kFloorBackOrder);
  EXPECT_NEAR(meat->transform().localScale().x, kFloorBackScale, 1e-4f);
  EXPECT_EQ(meat->transform().parent(), nullptr);
}

TEST_F(KitchenRelease, DroppedWhereNothingTakesItTheObjectGoesBackToItsStart) {
  // Held by its top edge and let go at the bottom of the view, the meat ends below the front
  // floor strip (bottom -3, the view's) with nothing under it or around it.
  Transform& start = object("Kitchen/Cupboard/Point3").transform();
  const Vec3 topEdge = kMeat + Vec3(0, 0.55f, 0);
  drag(topEdge, {-4.0f, -2.85f, 0});
  EXPECT_NEAR(ItemMover::previousPosition.y, kMeat.y, 1e-4f);
  settle();
  EXPECT_EQ(meat->transform().parent(), &start);
  EXPECT_EQ(meat->transform().localPosition(), Vec3(0));
  EXPECT_EQ(meat->transform().localScale(), Vec3(1));
  EXPECT_EQ(sprite(*meat).sortingLayerName(), "Default");
  EXPECT_EQ(sprite(*meat).sortingOrder(), 11);
}

TEST_F(KitchenRelease, TappingAPlacedObjectPutsItBackOnItsOwnPointWithANewPlacedEvent) {
  PlacedRecorder& cupboard = recordPlacements("Kitchen/Cupboard");
  Transform& point = object("Kitchen/Cupboard/Point3").transform();
  press(kMeat + kGrip);
  release();
  settle();
  EXPECT_EQ(meat->transform().parent(), &point);
  ASSERT_EQ(cupboard.arrivals.size(), 1u);
  EXPECT_EQ(cupboard.arrivals[0].point, &point);
}

TEST_F(KitchenRelease, AnAreaThatSendsObjectsBackStillReportsTheArrival) {
  PlacedRecorder& pan = recordPlacements("Kitchen/Cooker/Pan");
  area("Kitchen/Cooker/Pan").isTouchedObjectReset = true;
  dropAt(kMeat, kInThePan);
  settle();
  ASSERT_EQ(pan.arrivals.size(), 1u);
  EXPECT_EQ(pan.arrivals[0].point, panPoint2);
  EXPECT_EQ(meat->transform().parent(), &object("Kitchen/Cupboard/Point3").transform());
  EXPECT_EQ(meat->transform().localPosition(), Vec3(0));
  EXPECT_EQ(meat->transform().localScale(), Vec3(1)) << "shrunk on the way, full size at home";
  EXPECT_EQ(item("Kitchen/Cupboard/Point3/Meat").lastInteractedWithObject.get(), nullptr);
}

// --- the nearest free point, on a small room ----------------------------------------------

class NearestPoint : public InteractionTest {};

TEST_F(NearestPoint, FreePointsByDistanceOccupiedOnesNeverAndTiesToTheLowerIndex) {
  struct Case {
    Vec2 object;
    bool occupied[3];
    int expected;
  } cases[] = {
      {{0.1f, 0.5f}, {false, false, false}, 1},  // points at x -1, 0, 1
      {{-0.6f, 0}, {false, false, false}, 0},
      {{0.9f, 0}, {false, false, true}, 1},
      {{-0.5f, 0}, {false, false, false}, 0},  // equally far from points 0 and 1
      {{0.5f, 0}, {true, false, false}, 1},    // equally far from points 1 and 2
      {{-1.0f, 0}, {true, true, true}, -1},
      {{-1.0f, 0}, {true, true, false}, 2},
  };
  for (const Case& c : cases) {
    resetInteractionStatics();
    std::string points;
    for (int i = 0; i < 3; ++i) {
      if (i) points += ",";
      points += R"({"name": "P)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i - 1) + ", 0]" +
                (c.occupied[i] ? R"(, "children": [{"name": "Taken"}])" : "") + "}";
    }
    loadScene(roomScene(R"({"name": "Shelf", "components": [{"type": "BoxCollider2D", "size": [3, 1]},
        {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Shelf/P0", "Room/Shelf/P1", "Room/Shelf/P2"]}],
        "children": [)" + points + "]}," +
                        draggable("Thing", c.object, 5, R"("arrayOfAreasToCollideWith": ["Room/Shelf"])")));
    Interactable& thing = item("Room/Thing");
    thing.transform().setParent(nullptr, true);
    EXPECT_EQ(thing.FindNearestAvailableChildPointInArea(0), c.expected) << "object at x " << c.object.x;
    EXPECT_EQ(thing.FindNearestAvailableChildPointInArea(1), -1) << "no such entry";
  }
}

// The refresh after a load and a generator's hand-out run the release on an object that still
// hangs where it was: from another area's point (a fruit in the other hand) it must not take a
// point that holds something, and from its own point it stays there.
TEST_F(NearestPoint, AnObjectStillParentedKeepsItsOwnPointAndNeverTakesAnOccupiedOne) {
  struct Case {
    const char* parent;  // where the thing hangs
    bool occupied[2];    // P0 and P1, besides the thing itself
    int expected;
  } cases[] = {
      {"Room/Elsewhere", {true, false}, 1},
      {"Room/Elsewhere", {false, true}, 0},
      {"Room/Elsewhere", {true, true}, -1},
      {"Room/Shelf/P1", {true, false}, 1},
      {"Room/Shelf/P0", {false, true}, 0},
  };
  for (const Case& c : cases) {
    resetInteractionStatics();
    std::string points;
    for (int i = 0; i < 2; ++i) {
      if (i) points += ",";
      points += R"({"name": "P)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + ", 0]" +
                (c.occupied[i] ? R"(, "children": [{"name": "Taken"}])" : "") + "}";
    }
    loadScene(roomScene(R"({"name": "Shelf", "components": [{"type": "BoxCollider2D", "size": [3, 1]},
        {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Shelf/P0", "Room/Shelf/P1"]}],
        "children": [)" + points + "]}," + R"({"name": "Elsewhere", "position": [0, 2]},)" +
                        draggable("Thing", {0.2f, 0}, 5, R"("arrayOfAreasToCollideWith": ["Room/Shelf"])")));
    Interactable& thing = item("Room/Thing");
    thing.transform().setParent(&object(c.parent).transform(), true);
    EXPECT_EQ(thing.FindNearestAvailableChildPointInArea(0), c.expected) << "hanging from " << c.parent;
  }
}

}  // namespace
}  // namespace mh::test
