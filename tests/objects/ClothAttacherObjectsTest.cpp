// A folded cloth let go in a room: on a bed sheet it swaps patterns with it and falls to the
// nearest floor; elsewhere the first area or floor met around it, then below it, decides, and
// where nothing takes it, it goes back where it started.
#include <gtest/gtest.h>

#include "characters/BedSheetChanger.h"
#include "characters/CharacterFixture.h"
#include "core/interaction/PlacingObjectData.h"
#include "objects/ClothAttacherObjects.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

constexpr const auto& kFolded = kFoldedLooks;

// The cloth of these tests, "Room/Cloth".
std::string cloth(Vec2 at, int holding, const std::string& areas = "") { return foldedCloth("Cloth", at, holding, areas); }

// Dropped this close to a whole hundredth of a unit, the depth order would hang on rounding, so
// heights in these tests sit between two.
constexpr int kByHeight = -1;

class ClothAttacherObjectsTest : public CharacterTest {
 protected:
  void load(const std::string& objects, const char* clothPath = "Room/Cloth") {
    loadScene(roomScene(objects));
    c = object(clothPath).getComponent<ClothAttacherObjects>();
  }
  void dragTo(Vec3 to) {
    drag(c->transform().position() + Vec3(0, 0.3f, 0), to + Vec3(0, 0.3f, 0));
    settle();
  }
  Vec3 at() const { return c->transform().position(); }
  std::string parent() const {
    const Transform* p = c->transform().parent();
    return p ? p->gameObject().name() : std::string();
  }
  std::string spriteShown() const { return c->getComponent<SpriteRenderer>()->sprite->path(); }
  ClothAttacherObjects* c = nullptr;
};

TEST_F(ClothAttacherObjectsTest, OnASheetItSwapsPatternsWithItAndFallsToTheNearestFloor) {
  load(bedSheet("Room/Sheet", {2, 0}, 6, 5) + ", " + cloth({-3, 2}, 2) + ", " + ground("FloorBack", -1) + ", " +
       ground("FloorFront", -2.5f));
  BedSheetChanger& sheet = *object("Room/Sheet").getComponent<BedSheetChanger>();
  auto shown = [this] {
    std::string on;
    for (int i = 0; i < 6; ++i) on += object("Room/Sheet/Pattern" + std::to_string(i)).activeSelf() ? '1' : '0';
    return on;
  };
  ASSERT_EQ(sheet.currentDressNumber, 5);

  dragTo({2, 0, 0});
  EXPECT_EQ(sheet.currentDressNumber, 2);
  EXPECT_EQ(shown(), "001000");
  EXPECT_EQ(c->currentIndexHolding, 5);
  EXPECT_EQ(spriteShown(), kFolded[5]);
  EXPECT_NEAR(at().y, -1.0f, 1e-4f) << "the nearer of the two floors";
  EXPECT_NEAR(at().x, 2.0f, 1e-4f);
  EXPECT_EQ(c->GetLowesetSortingOrder(), Interactable::depthOrderFor(-1.0f));
  EXPECT_EQ(c->getComponent<SpriteRenderer>()->sortingLayerName(), "Default");
  // Its collider is new, fitted to the banana's picture (1.1 x 0.7, standing on its pivot).
  const auto boxes = c->gameObject().getComponents<BoxCollider2D>();
  ASSERT_EQ(boxes.size(), 1u);
  const Sprite& banana = *c->getComponent<SpriteRenderer>()->sprite;
  EXPECT_EQ(boxes[0]->size, banana.worldSize());
  EXPECT_NEAR(boxes[0]->offset.y, (0.5f - banana.pivot().y) * banana.worldSize().y, 1e-5f);

  dragTo({2, 0, 0});
  EXPECT_EQ(sheet.currentDressNumber, 5) << "applied twice, both are as they began";
  EXPECT_EQ(shown(), "000001");
  EXPECT_EQ(c->currentIndexHolding, 2);
  EXPECT_EQ(spriteShown(), kFolded[2]);
}

// Below the cloth, nearest first: an area whose points are all taken is passed over.
TEST_F(ClothAttacherObjectsTest, BelowItAFullAreaIsSkippedForTheNextHit) {
  load(cloth({-3, 2}, 0, "Shelf Table") + ", " + placingArea("Shelf", {2, -0.5f}, {1, 0.6f}, 1) + ", " +
       placingArea("Table", {2, -2}, {1, 0.6f}, 1) + ", " + ground("Floor", -2.8f));
  world.createObject("Taken", &object("Room/Shelf/Point1").transform());
  SoundRecorder& sounds = SoundRecorder::install(world);
  dragTo({2, 1, 0});
  EXPECT_EQ(logCount("We raycasted and get an area with points or nor.."), 2);
  EXPECT_EQ(c->transform().parent(), &object("Room/Table/Point1").transform());
  EXPECT_NEAR(glm::distance(at(), Vec3(2, -2, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(c->GetLowesetSortingOrder(), 20);
  EXPECT_EQ(sounds.count("Shared/Place"), 0) << "from above it lands without the placed sound";
}

// Around the cloth the first collider met decides, the floor included; beneath it the first area
// with room, or a floor.
TEST_F(ClothAttacherObjectsTest, TheFirstAreaOrFloorMetDecides) {
  struct Case {
    const char* what;
    std::string objects;
    Vec3 dropAt;
    const char* parent;
    Vec3 settled;
    int lowestOrder;  // kByHeight: the depth order of where it settled
  } cases[] = {
      {"a free point around it, with the placed sound", placingArea("Shelf", {2, 0}, {1, 0.6f}, 1), {2.1f, 0, 0}, "Point1",
       {2, 0, 0}, 20},
      {"a point-less area around it: it stays where it was let go", placingArea("Shelf", {2, 0}, {1, 0.6f}, 0),
       {2.1f, 0, 0}, "Shelf", {2.1f, 0, 0}, 20},
      {"a floor met before the area around it wins", ground("Floor", 0, 1, 3) + ", " + placingArea("Shelf", {2, 0}, {1, 0.6f}, 1),
       {2.1f, 0.005f, 0}, "", {2.1f, 0.005f, 0}, kByHeight},
      {"a point-less area below: down onto its height", placingArea("Shelf", {2, -1}, {1, 0.6f}, 0), {2, 1, 0}, "Shelf",
       {2, -1, 0}, 20},
      {"a floor below: down onto the nearest floor of the room", placingArea("Shelf", {8, 3}, {1, 1}, 1) + ", " +
           ground("Floor", -2) + ", " + ground("FloorHigh", 2.5f), {2, 1, 0}, "", {2, 2.5f, 0},
       kByHeight},
      {"nothing below (under the floor, past the room's edge): back where it started",
       placingArea("Shelf", {8, 3}, {1, 1}, 1), {2, 1, 0}, "Room", {-3, 2, 0}, 5},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    load(cloth({-3, 2}, 0, "Shelf") + ", " + k.objects);
    SoundRecorder& sounds = SoundRecorder::install(world);
    dragTo(k.dropAt);
    EXPECT_EQ(parent(), k.parent);
    EXPECT_NEAR(glm::distance(at(), k.settled), 0.0f, 1e-4f);
    EXPECT_EQ(c->GetLowesetSortingOrder(), k.lowestOrder == kByHeight ? Interactable::depthOrderFor(k.settled.y) : k.lowestOrder);
    EXPECT_EQ(c->getComponent<SpriteRenderer>()->sortingLayerName(), "Default");
    EXPECT_EQ(sounds.count("Shared/Place"), std::string(k.what).find("placed sound") != std::string::npos ? 1 : 0);
    resetInteractionStatics();
  }
}

TEST_F(ClothAttacherObjectsTest, AnAreaThatSendsThingsHomeShrinksItAndItGrowsBackAtHome) {
  // The cloth starts on a shelf's point, so its first local place is the point's own middle.
  const std::string shelf = R"({"name": "Shelf", "position": [-3, 2], "children": [{"name": "Point1", "children": [)" +
                            cloth({0, 0}, 0, "Bin") + "]}]}";
  load(shelf + ", " + placingArea("Bin", {2, 0}, {1, 0.6f}, 1, R"("isTouchedObjectReset": true)"), "Room/Shelf/Point1/Cloth");
  Transform& home = object("Room/Shelf/Point1").transform();
  dragTo({2.1f, 0, 0});
  wait(1.0f);
  EXPECT_EQ(c->transform().parent(), &home);
  EXPECT_EQ(c->transform().localPosition(), Vec3(0));
  EXPECT_NEAR(c->transform().localScale().x, 1.0f, 1e-4f) << "grown back to its own size";
  EXPECT_EQ(c->GetLowesetSortingOrder(), c->initSortingOrder);
}

TEST_F(ClothAttacherObjectsTest, WithoutAnyFloorInTheRoomItStaysWhereItIs) {
  load(cloth({-3, 2.005f}, 0));
  c->GoToGround();
  settle();
  EXPECT_NEAR(glm::distance(at(), Vec3(-3, 2.005f, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(c->GetLowesetSortingOrder(), Interactable::depthOrderFor(2.005f));
}

}  // namespace
}  // namespace mh::test
