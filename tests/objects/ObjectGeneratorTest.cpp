/*
 * Loads small rooms built from JSON text and checks what a press on an ObjectGenerator hands out,
 * where it lands and how the generator's counter moves. crate() and food() supply the text, then
 * the tests act through the simulated finger or by calling HandlePress() directly. The fixture's
 * helpers look objects up by path on each call, so they work only after loadScene().
 * ItemMover::selectedItem and CameraController::stop are static state that presses and drags also
 * use, so some tests set or read them to follow a hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "objects/ObjectGenerator.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

// A crate at (0, -1), 2 x 1, whose first child is its own back; then the objects it holds and
// any reserve. It drops what it hands out at (3, 0.2), over a shelf of three points.
std::string crate(const std::string& fields, const std::string& children) {
  // The text stops inside the ObjectGenerator's braces, so fields must be empty or begin with a
  // comma. children follows the comma after Back and so must not be empty.
  return R"({"name": "Crate", "position": [0, -1], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Basket", "sortingOrder": 40},
      {"type": "BoxCollider2D", "size": [2, 1]},
      {"type": "ObjectGenerator", "instantiationPoint": "Room/Drop", "tappingSound": "Shared/Pop")" +
         fields + R"(}],
     "children": [{"name": "Back"}, )" +
         children + R"(]},
    {"name": "Drop", "position": [3, 0.2]},
    {"name": "Shelf", "position": [3, 0], "components": [
      {"type": "BoxCollider2D", "size": [3, 1], "isTrigger": true},
      {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Shelf/P1", "Room/Shelf/P2", "Room/Shelf/P3"]}],
     "children": [{"name": "P1", "position": [-1, 0]}, {"name": "P2"}, {"name": "P3", "position": [1, 0]}]})";
}

// x is relative to the crate, because the food becomes its child: A with x = -0.5 starts at (-0.5,
// -1) in the room. Naming the shelf as an area is what lets the food settle on its points.
std::string food(const std::string& name, float x) {
  return draggable(name, {x, 0}, 30, R"("arrayOfAreasToCollideWith": ["Room/Shelf"])");
}

// Begins with a comma because crate() appends it to the last field. isGenerateInfinite is left
// out, so tests using this run with the generator's default, which is endless.
const std::string kThreeHeld = R"(, "isObjectToHideAutoAtStart": true,
    "arrayOfObjectsHolding": ["Room/Crate/A", "Room/Crate/B", "Room/Crate/C"])";

class Generators : public InteractionTest {
 protected:
  ObjectGenerator& gen() { return *object("Room/Crate").getComponent<ObjectGenerator>(); }
  // On the crate's left end, away from the reserve lying in it (the drag controller would pick
  // up one that is under the finger).
  void tapCrate() {
    // The 2 x 1 box around (0, -1) spans x from -1 to 1 and y from -1.5 to -0.5, so this point is
    // just 0.1 inside two of its edges.
    press({-0.9f, -1.4f, 0});
    release();
    settle();
  }
  // Counts from 0 in the order of handing out, while shelfPoint() counts from 1 like the names in
  // the scene.
  GameObject* held(int i) { return gen().arrayOfObjectsHolding[static_cast<size_t>(i)].get(); }
  Transform* shelfPoint(int i) { return &object("Room/Shelf/P" + std::to_string(i)).transform(); }
};

TEST_F(Generators, AnEndlessGeneratorDropsItsObjectsInTurnAndTheFourthTapTakesTheFirstBack) {
  loadScene(roomScene(crate(kThreeHeld, food("A", -0.5f) + "," + food("B", 0) + "," + food("C", 0.5f))));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(held(i)->activeSelf());
    EXPECT_FALSE(held(i)->getComponent<Interactable>()->isAllowToDrag);
  }
  // Each settles on the free shelf point nearest the drop point, as if let go there.
  Transform* expected[] = {shelfPoint(2), shelfPoint(1), shelfPoint(3)};
  // The drop point (3, 0.2) is 0.2 from P2 at (3, 0). P1 at (2, 0) and P3 at (4, 0) are both about
  // 1.02 away, and the expected order has P1, the earlier in the list, win that tie.
  for (int i = 0; i < 3; ++i) {
    tapCrate();
    EXPECT_TRUE(held(i)->activeSelf());
    EXPECT_TRUE(held(i)->getComponent<Interactable>()->isAllowToDrag);
    EXPECT_EQ(held(i)->transform().parent(), expected[i]);
    EXPECT_EQ(gen().currentIndexToActive, i + 1);
  }
  // The counter stands at 3, the length of the list, so this tap starts over with the first object
  // and leaves 1. The other two still occupy P1 and P3, so the first can only land on P2 again,
  // which it must itself have given up.
  tapCrate();
  EXPECT_EQ(gen().currentIndexToActive, 1);
  EXPECT_EQ(held(0)->transform().parent(), shelfPoint(2)) << "taken back from where it was and dropped again";
}

TEST_F(Generators, AGeneratorThatRunsOutHandsOutItsReserveOnePerTapAndThenNothing) {
  loadScene(roomScene(crate(R"(, "isGenerateInfinite": false, "isObjectToHideAutoAtStart": true,
      "arrayOfObjectsHolding": ["Room/Crate/A", "Room/Crate/B"])",
                            food("A", -0.5f) + "," + food("B", 0) + "," +
                                draggable("R1", {0.3f, 0.1f}, 30, R"("isAllowToDrag": false, "arrayOfAreasToCollideWith": ["Room/Shelf"])") +
                                "," +
                                draggable("R2", {0.6f, 0.1f}, 30, R"("isAllowToDrag": false, "arrayOfAreasToCollideWith": ["Room/Shelf"])"))));
  // Both are looked up before any tap, since these paths no longer lead to them once they have
  // left the crate.
  GameObject& r1 = object("Room/Crate/R1");
  GameObject& r2 = object("Room/Crate/R2");
  tapCrate();
  tapCrate();
  EXPECT_EQ(gen().currentIndexToActive, 2);
  // The crate began with five children; A and B moved to the shelf, which leaves Back, R1 and R2.
  EXPECT_EQ(object("Room/Crate").transform().childCount(), 3) << "its back and the reserve";

  // The list of two is used up, so this tap turns to the crate's remaining children. A and B hold
  // P2 and P1, which leaves P3 for R1.
  tapCrate();
  EXPECT_TRUE(r1.getComponent<Interactable>()->isAllowToDrag);
  EXPECT_EQ(r1.transform().parent(), shelfPoint(3)) << "settled on the free point, not on a taken one";
  EXPECT_EQ(shelfPoint(1)->childCount(), 1);
  EXPECT_FALSE(r2.getComponent<Interactable>()->isAllowToDrag);
  tapCrate();
  EXPECT_TRUE(r2.getComponent<Interactable>()->isAllowToDrag);
  EXPECT_EQ(r2.transform().parent(), nullptr) << "the shelf is full: back at its start, out of the crate";
  // R2's start in the room is the crate's (0, -1) plus its own (0.6, 0.1).
  EXPECT_NEAR(glm::distance(r2.transform().position(), Vec3(0.6f, -0.9f, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(gen().currentIndexToActive, 2);

  // Only Back is left, and it must never be handed out. The counter stays at the list's length,
  // because reserve objects are not counted.
  tapCrate();
  EXPECT_EQ(object("Room/Crate").transform().childCount(), 1);
  EXPECT_EQ(gen().currentIndexToActive, 2);
}

TEST_F(Generators, IntoTheFingerTheNewObjectIsHeldFromThePressAndCarriedByTheDrag) {
  loadScene(roomScene(crate(kThreeHeld + R"(, "isObjectPickWhenClick": true)",
                            food("A", -0.5f) + "," + food("B", 0) + "," + food("C", 0.5f))));
  // A starts at (-0.5, -1), a whole unit from this point, so it is held because the generator put
  // it in the finger and not because it lay underneath.
  press({0.5f, -1, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), held(0));
  EXPECT_TRUE(CameraController::stop);
  // The object's centre must match the finger itself, with no offset kept from where the press
  // began.
  for (Vec3 p : {Vec3(1, 0, 0), Vec3(2, 1, 0)}) {
    moveTo(p);
    EXPECT_NEAR(held(0)->transform().position().x, p.x, 1e-4f);
    EXPECT_NEAR(held(0)->transform().position().y, p.y, 1e-4f);
  }
  release();
  settle();
  EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  EXPECT_EQ(gen().currentIndexToActive, 1);
}

TEST_F(Generators, ATapWhileSomethingIsHeldHandsOutNothingButHoldsTheCamera) {
  SoundRecorder& sounds = SoundRecorder::install(world);
  loadScene(roomScene(crate(kThreeHeld, food("A", -0.5f) + "," + food("B", 0) + "," + food("C", 0.5f)) + "," +
                      draggable("Cup", {-4, 1}, 30)));
  // Setting the held item directly, and calling HandlePress() without a finger, tests the
  // generator's own check apart from the drag controller.
  ItemMover::selectedItem = object("Room/Cup").ref();
  object("Room/Crate").getComponent<ObjectGenerator>()->HandlePress();
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(gen().currentIndexToActive, 0);
  EXPECT_FALSE(held(0)->activeSelf());
  EXPECT_EQ(sounds.count("Shared/Pop"), 0) << "and makes no sound";
  gen().HandleRelease();
  EXPECT_FALSE(CameraController::stop);

  // The same press now works, which shows that the held item alone was the reason for the refusal.
  ItemMover::selectedItem.reset();
  gen().HandlePress();
  EXPECT_EQ(sounds.count("Shared/Pop"), 1);
  EXPECT_TRUE(held(0)->activeSelf());
}

TEST_F(Generators, AnEmptyOrDamagedListHandsOutNothing) {
  loadScene(roomScene(crate("", R"({"name": "Spare"})")));
  gen().HandlePress();
  EXPECT_EQ(gen().currentIndexToActive, 0);
  // The counter is put back to 0 even though the list is empty, so a negative value cannot remain
  // to be used as an index later.
  gen().currentIndexToActive = -3;  // a damaged save
  gen().HandlePress();
  EXPECT_EQ(gen().currentIndexToActive, 0);
  EXPECT_EQ(object("Room/Crate").transform().childCount(), 2) << "an endless generator has no reserve";
}

}  // namespace
}  // namespace mh::test
