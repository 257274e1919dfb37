/*
 * Checks how an Interactable reads and rewrites the sorting orders of the renderers in its tree,
 * with one four-piece cake as the sample. loadCake fills cake and pieces, so a test calls it
 * before touching either, and orders() reads the pieces back in the sequence used by the expected
 * vectors. The order derived from height is tested first as bare arithmetic and then applied to
 * the cake.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SpriteMeshRenderer.h"

namespace mh::test {
namespace {

// A cake of four pieces: its own sprite at 3, icing at 5, a hidden cherry at 9 and a sprite-mesh
// candle at 4.
const char* kCake = R"({"name": "Cake", "components": [
    {"type": "SpriteRenderer", "sprite": "KitchenScene/Bread", "sortingOrder": 3},
    {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Interactable"}],
  "children": [
    {"name": "Icing", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Cheese", "sortingOrder": 5}]},
    {"name": "Cherry", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": 9}]},
    {"name": "Candle", "components": [{"type": "SpriteMeshRenderer", "sortingOrder": 4}]}]})";

class Sorting : public InteractionTest {
 protected:
  void loadCake() {
    resetInteractionStatics();
    loadScene(roomScene(kCake));
    cake = &item("Room/Cake");
    // The sequence is a contract with the tests: index 1 is the icing, index 3 the candle, and
    // expected vectors list cake, icing, cherry, candle.
    pieces = {object("Room/Cake").getComponent<Renderer>(), object("Room/Cake/Icing").getComponent<Renderer>(),
              object("Room/Cake/Cherry").getComponent<Renderer>(), object("Room/Cake/Candle").getComponent<Renderer>()};
  }
  std::vector<int> orders() const {
    std::vector<int> out;
    for (const Renderer* r : pieces) out.push_back(r->sortingOrder());
    return out;
  }
  Interactable* cake = nullptr;
  std::vector<Renderer*> pieces;
};

TEST_F(Sorting, LowestAndHighestCountHiddenPiecesAndSpriteMeshes) {
  loadCake();
  EXPECT_EQ(cake->GetLowesetSortingOrder(), 3);
  EXPECT_EQ(cake->GetHighestSortingOrder(), 9);
  // Lowering the candle from 4 to -2 makes a sprite mesh the lowest piece, below zero.
  pieces[3]->setSortingOrder(-2);
  EXPECT_EQ(cake->GetLowesetSortingOrder(), -2);
  EXPECT_EQ(cake->initSortingOrder, 3) << "taken before the first frame";
}

// The shift is the given order minus the current lowest. For 20 it is 20 - 3 = 17, which turns 3,
// 5, 9, 4 into 20, 22, 26, 21 and keeps the gaps between pieces.
TEST_F(Sorting, ByPlaceShiftsEveryPieceAsABlockSoTheLowestLandsOnTheGivenOrder) {
  struct Case {
    int l;
    const char* layer;
    std::vector<int> expected;  // cake, icing, cherry, candle
  } cases[] = {
      {20, "Default", {20, 22, 26, 21}},
      {3, "Drag_Layer", {3, 5, 9, 4}},  // equal to the lowest: only the layer changes
      {-4, "Character_Layer", {-4, -2, 2, -3}},
      {601, "Default", {601, 603, 607, 602}},
  };
  for (const Case& c : cases) {
    loadCake();
    cake->ChangeMySortingOrderAccordingToPlace(c.l, c.layer);
    EXPECT_EQ(orders(), c.expected) << "l = " << c.l;
    for (const Renderer* r : pieces) EXPECT_EQ(r->sortingLayerName(), c.layer);
  }
}

// The top and the height are each multiplied by 100 and truncated before subtracting: 1.234 gives
// 500 - 123 = 377, and -0.019 gives 500 + 1 = 501. Above the top the sign is dropped, so 6 gives
// 100.
TEST_F(Sorting, ByWorldOneOrderStepPerHundredthBelowTheTopOfTheScene) {
  MainScript::maxHeightFromCenter = 5;
  struct Case {
    float y;
    int order;
  } cases[] = {{1.234f, 377}, {-2.5f, 750}, {6.0f, 100}, {-0.019f, 501}, {7.0f, 200}, {5.0f, 0}, {0.0f, 500}};
  for (const Case& c : cases) EXPECT_EQ(Interactable::depthOrderFor(c.y), c.order) << "y = " << c.y;
  MainScript::maxHeightFromCenter = 4.005f;  // truncated: 400
  EXPECT_EQ(Interactable::depthOrderFor(-1.55f), 555);
}

TEST_F(Sorting, ByWorldMovesThePiecesIntoDefaultAndScalesByHeight) {
  struct Case {
    float y;
    std::vector<int> expected;
    float scale;  // the drag controller's defaults: 0.4 at 0 and above, 1 at -2 and below
  } cases[] = {
      {-2.5f, {750, 752, 756, 751}, 1.0f},
      {1.234f, {377, 379, 383, 378}, 0.4f},
      {-1.0f, {600, 602, 606, 601}, 0.7f},
  };
  for (const Case& c : cases) {
    loadCake();
    ASSERT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5.0f) << "a background 10 units high";
    // Starting from another order and layer shows that the world rule sets both itself.
    cake->ChangeMySortingOrderAccordingToPlace(50, "Drag_Layer");
    cake->transform().setPosition({1, c.y, 0});
    cake->ChangeMySortingOrderAccordingToWorld();
    EXPECT_EQ(orders(), c.expected) << "y = " << c.y;
    EXPECT_EQ(pieces[1]->sortingLayerName(), "Default");
    EXPECT_NEAR(cake->transform().localScale().x, c.scale, 1e-5f);
  }
}

}  // namespace
}  // namespace mh::test
