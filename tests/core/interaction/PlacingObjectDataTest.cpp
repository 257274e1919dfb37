/*
 * Checks which sorting order a PlacingObjectData gives to things dropped on it, and how it
 * prepares its collider and its list of points. Most tests load the room built by plate(), varying
 * only the area's fields, and the first also drags a pear onto it to see the order arrive on a
 * real object. The list of points is tested on a separate rack that collects its children.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/skeleton/SpriteMeshRenderer.h"

namespace mh::test {
namespace {

// A plate drawn at order 7 with a glaze (sprite mesh) at 2 and one point; the placing area's
// fields come from the case.
std::string plate(const std::string& areaFields) {
  // areaFields holds bare JSON fields without a leading comma. The comma is added only when there
  // are fields, since a dangling one would make the JSON invalid.
  return R"({"name": "Plate", "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Plate", "sortingOrder": 7},
      {"type": "BoxCollider2D", "size": [2, 1]},
      {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Plate/Point"])" +
         (areaFields.empty() ? "" : ", " + areaFields) + R"(}],
    "children": [{"name": "Glaze", "components": [{"type": "SpriteMeshRenderer", "sortingOrder": 2}]},
                 {"name": "Point", "position": [0.3, 0.2]}]})";
}

class Placing : public InteractionTest {};

TEST_F(Placing, PlacedObjectsSortJustAboveTheReferenceRendererOrAtTheManualOrder) {
  // Manual mode wins, then the sprite mesh (2 + 1 = 3), then the sprite (7 + 1 = 8). With no
  // reference at all the configured number is used as it stands.
  struct Case {
    const char* fields;
    int expected;
  } cases[] = {
      {R"("objectForReference_SP": "Room/Plate")", 8},
      {R"("objectForReference_SP": "Room/Plate", "objectForReference_SMI": "Room/Plate/Glaze")", 3},
      {R"("objectForReference_SMI": "Room/Plate/Glaze")", 3},
      {R"("objectForReference_SP": "Room/Plate", "objectForReference_SMI": "Room/Plate/Glaze",
          "isManualMode": true, "sortingOrderOfPlacingObject": 40)", 40},
      {R"("sortingOrderOfPlacingObject": 12)", 12},
  };
  for (const Case& c : cases) {
    resetInteractionStatics();
    loadScene(roomScene(plate(c.fields) + "," + draggable("Pear", {-3, 0}, 1, R"("arrayOfAreasToCollideWith": ["Room/Plate"])")));
    PlacingObjectData& a = area("Room/Plate");
    EXPECT_EQ(a.getSortingOrderToPlace(), c.expected) << c.fields;
    GameObject& pear = object("Room/Pear");
    // The drop lands near the plate's single point at (0.3, 0.2). Settling is needed because the
    // pear is attached only after the release delay.
    drag({-3, 0, 0}, {0.2f, 0.1f, 0});
    settle();
    EXPECT_EQ(ObjectPath::of(pear), "Room/Plate/Point/Pear") << c.fields;
    EXPECT_EQ(pear.getComponent<SpriteRenderer>()->sortingOrder(), c.expected) << c.fields;
  }
}

TEST_F(Placing, TheDerivedOrderFollowsTheReferenceWhenAsked) {
  loadScene(roomScene(plate(R"("objectForReference_SP": "Room/Plate")")));
  // Changed after loading, so an order worked out once at load would still give 8 instead of 16.
  object("Room/Plate").getComponent<SpriteRenderer>()->setSortingOrder(15);
  EXPECT_EQ(area("Room/Plate").getSortingOrderToPlace(), 16);
  EXPECT_EQ(area("Room/Plate").sortingOrderOfPlacingObject, 16);
}

TEST_F(Placing, TheRegionsColliderBecomesATrigger) {
  loadScene(roomScene(plate("")));
  Collider2D* collider = object("Room/Plate").getComponent<Collider2D>();
  // The plate's JSON does not ask for a trigger, so the flag comes from the placing component.
  EXPECT_TRUE(collider->isTrigger);
  EXPECT_EQ(area("Room/Plate").myCollider2D.get(), collider);
}

TEST_F(Placing, AutoGetRebuildsThePointsFromTheChildrenEachTimeItIsEnabled) {
  loadScene(roomScene(R"({"name": "Rack", "components": [{"type": "BoxCollider2D", "size": [2, 1]},
      {"type": "PlacingObjectData", "isAutoGet": true}],
    "children": [{"name": "Hook1"}, {"name": "Hook2"}]})"));
  PlacingObjectData& rack = area("Room/Rack");
  auto names = [&rack] {
    std::vector<std::string> out;
    // An empty entry is shown as a dash, so it would fail the comparison instead of being
    // dereferenced.
    for (const auto& p : rack.arrayOfPoints) out.push_back(p ? p->gameObject().name() : "-");
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Hook1", "Hook2"}));
  world.createObject("Hook3", &rack.transform());
  EXPECT_EQ(names().size(), 2u) << "until enabled again";
  rack.setEnabled(false);
  // The list is rebuilt and not appended to: the result is three names, where appending would give
  // five.
  rack.setEnabled(true);
  EXPECT_EQ(names(), (std::vector<std::string>{"Hook1", "Hook2", "Hook3"}));
}

}  // namespace
}  // namespace mh::test
