/*
 * Checks the 2D trigger calls as a kinematic circle is moved in and out of a trigger box, or as
 * either is switched off or destroyed while they overlap. The fixture gives both objects a log
 * that writes to one shared list, so the comparisons pin the order of calls between the two as
 * well as their number. Moving the circle reports nothing by itself: a physics step has to follow
 * before the log is read. One test builds its own world from scene text instead.
 */
#include <gtest/gtest.h>

#include "PhysicsTestWorld.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

using Lines = std::vector<std::string>;

class Triggers : public PhysicsTest {
 protected:
  // A trigger zone at the origin and a kinematic body that the test moves by hand.
  void SetUp() override {
    // Two units a side about the origin, so it spans -1 to 1 on both axes; the mover starts at x =
    // 5, well clear of it.
    zone = &box("Zone", {0, 0}, {2, 2});
    zone->isTrigger = true;
    logOn(zone->gameObject());
    mover = &circle("Mover", {5, 0}, 0.25f);
    mover->gameObject().addComponent<Rigidbody2D>().bodyType = RigidbodyType2D::Kinematic;
    logOn(mover->gameObject());
  }
  void moveTo(Vec2 p) { mover->transform().setPosition(Vec3(p, 0)); }

  BoxCollider2D* zone = nullptr;
  CircleCollider2D* mover = nullptr;
};

TEST_F(Triggers, EnterThenStayEveryStepThenExitGoToBothObjects) {
  step();
  EXPECT_TRUE(takeLog().empty());
  moveTo({0.5f, 0});
  step();
  EXPECT_EQ(takeLog(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
  step(2);
  EXPECT_EQ(takeLog(), (Lines{"Zone stay Mover", "Mover stay Zone", "Zone stay Mover", "Mover stay Zone"}));
  moveTo({5, 0});
  step();
  EXPECT_EQ(takeLog(), (Lines{"Zone exit Mover", "Mover exit Zone"}));
  step();
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(Triggers, DisablingOrDestroyingWhileInsideSendsTheExitAtOnce) {
  moveTo({0, 0});
  step();
  // Drops the enter lines, so that what follows shows only the exits.
  takeLog();
  mover->setEnabled(false);
  // No step lies between the disabling and this check: the exit has to come from the disabling
  // itself, and the step after it must not send another.
  EXPECT_EQ(takeLog(), (Lines{"Zone exit Mover", "Mover exit Zone"}));
  step();
  EXPECT_TRUE(takeLog().empty());

  mover->setEnabled(true);
  step();
  EXPECT_EQ(takeLog(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
  zone->gameObject().setActive(false);
  EXPECT_EQ(takeLog(), (Lines{"Zone exit Mover", "Mover exit Zone"})) << "the zone's log is still on as its collider goes";

  zone->gameObject().setActive(true);
  step();
  takeLog();
  world.destroy(mover->gameObject());
  world.frame(1.0f / 60);
  const Lines lines = takeLog();
  // Counted rather than compared as a whole list: each side must hear of the end exactly once,
  // whatever else the frame logs.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Zone exit Mover"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Mover exit Zone"), 1);
  step();
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(Triggers, OnlyPairsWithARigidBodyAndATriggerCount) {
  auto& wall = box("Wall", {0, 0});  // static, not a trigger
  logOn(wall.gameObject());
  auto& otherZone = box("OtherZone", {0.5f, 0});  // static trigger over the zone
  otherZone.isTrigger = true;
  moveTo({0, 0});
  step();
  // OtherZone has no log of its own, so its meeting with the mover shows from the mover's side
  // only.
  EXPECT_EQ(takeLog(), (Lines{"Zone enter Mover", "Mover enter Zone", "Mover enter OtherZone"}))
      << "static with static never meets; the body meets only triggers, the wall is solid";
}

TEST_F(Triggers, TwoTriggersMeetWhenOneMoves) {
  mover->isTrigger = true;
  // Close to the zone's corner at (1, 1), with the centre still inside. Only the mover has a body,
  // which is enough for two triggers to meet.
  moveTo({0.9f, 0.9f});
  step();
  EXPECT_EQ(takeLog(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
}

TEST_F(Triggers, AFallingBodyFromASceneFileEntersTheBasketOnce) {
  World sceneWorld;
  const auto errors = loadSceneText(sceneWorld, R"({
    "objects": [
      { "name": "Ball", "position": [0, 1],
        "components": [ { "type": "CircleCollider2D", "radius": 0.25 },
                        { "type": "Rigidbody2D", "gravityScale": 1, "mass": 2 } ] },
      { "name": "Basket", "position": [0, -1],
        "components": [ { "type": "BoxCollider2D", "size": [2, 0.5], "isTrigger": true },
                        { "type": "TriggerCounter" } ] }
    ] })");
  ASSERT_TRUE(errors.empty()) << errors.front();
  std::vector<std::string> lines;
  GameObject* basket = sceneWorld.find("Basket");
  ASSERT_NE(basket, nullptr);
  basket->addComponent<TriggerLog>(lines);
  // The basket spans y -1.25 to -0.75. The ball, of radius 0.25, has to fall 2.5 units, from y = 1
  // to below -1.5, before it is clear, and the frames must last that long for the exit to be the
  // final line.
  runFrames(sceneWorld, 90);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Basket enter Ball");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Basket enter Ball"), 1);
  EXPECT_EQ(lines.back(), "Basket exit Ball") << "it falls through: triggers do not stop bodies";
}

TEST_F(Triggers, ACallbackMayDisableColliders) {
  class DisablesOnEnter : public Component {
   public:
    void onTriggerEnter2D(Collider2D& other) override { other.setEnabled(false); }
  };
  zone->gameObject().addComponent<DisablesOnEnter>();
  moveTo({0, 0});
  step();
  // The zone's log was added in SetUp, ahead of the disabling component, so it notes the enter
  // first. Disabling the mover then sends both exits before the mover's own enter is due.
  EXPECT_EQ(takeLog(), (Lines{"Zone enter Mover", "Zone exit Mover", "Mover exit Zone"}))
      << "the mover's enter is dropped: the pair already ended";
  EXPECT_FALSE(mover->enabled());
}

}  // namespace
}  // namespace mh::test
