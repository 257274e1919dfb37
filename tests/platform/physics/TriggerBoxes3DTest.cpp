/*
 * Checks the enter, stay and exit calls that 3D box colliders get when they overlap. The fixture
 * builds boxes that log their trigger calls under their object's name; a test moves or alters
 * them, runs physics steps and compares the text taken from the log. Taking the log also empties
 * it, so each comparison covers only the steps since the last one.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/Rigidbody3D.h"
#include "PhysicsTestWorld.h"

namespace mh::test {
namespace {

using Lines = std::vector<std::string>;

class TriggerBoxes : public PhysicsTest {
 protected:
  BoxCollider3D& box3(const std::string& name, Vec3 position, bool trigger, bool body) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(position);
    auto& c = o.addComponent<BoxCollider3D>();
    c.isTrigger = trigger;
    if (body) o.addComponent<Rigidbody3D>();
    logOn(o);
    return c;
  }
};

TEST_F(TriggerBoxes, StayComesOncePerStepForEachColliderInside) {
  box3("Dust", {0, 0, 0}, true, true);
  auto& cleaner = box3("Cleaner", {3, 0, 0}, false, false);
  step();
  EXPECT_TRUE(takeLog().empty());
  // The cleaner has no body and is moved by its transform alone; the dust's body is enough for the
  // pair.
  cleaner.transform().setPosition({0.8f, 0.2f, 0});
  step();
  EXPECT_EQ(takeLog(), (Lines{"Dust enter3D Cleaner", "Cleaner enter3D Dust"}));
  step(3);
  EXPECT_EQ(takeLog(), (Lines{"Dust stay3D Cleaner", "Cleaner stay3D Dust", "Dust stay3D Cleaner", "Cleaner stay3D Dust",
                              "Dust stay3D Cleaner", "Cleaner stay3D Dust"}));
  cleaner.transform().setPosition({0, 0, 5});
  step();
  EXPECT_EQ(takeLog(), (Lines{"Dust exit3D Cleaner", "Cleaner exit3D Dust"})) << "depth counts";
}

TEST_F(TriggerBoxes, PairsNeedATriggerAndABody) {
  box3("Solid", {0, 0, 0}, false, true);
  box3("Loose", {0.5f, 0, 0}, true, false);
  box3("AlsoLoose", {0.2f, 0, 0}, false, false);
  step();
  // Three pairs overlap, but only this one qualifies: Solid with AlsoLoose has a body and no
  // trigger, Loose with AlsoLoose a trigger and no body.
  EXPECT_EQ(takeLog(), (Lines{"Solid enter3D Loose", "Loose enter3D Solid"}));
}

TEST_F(TriggerBoxes, ASpotThatFinishesItselfDuringStayLeavesCleanly) {
  class FinishOnStay : public Component {
   public:
    void onTriggerStay3D(Collider3D&) override {
      // Collider, body and the running component all go while their own callback is still being
      // delivered.
      world().destroy(*getComponent<BoxCollider3D>());
      world().destroy(*getComponent<Rigidbody3D>());
      world().destroy(*this);
    }
  };
  auto& dust = box3("Dust", {0, 0, 0}, true, true);
  dust.gameObject().addComponent<FinishOnStay>();
  box3("Cleaner", {0, 0, 0}, false, false);
  step();
  step();
  world.frame(1.0f / 60);
  const Lines lines = takeLog();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Cleaner exit3D Dust"), 1);
  step(2);
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(TriggerBoxes, ScaledAndTurnedBoxesCoverTheirCorners) {
  auto& dust = box3("Dust", {0, 0, 0}, true, true);
  dust.transform().setLocalScale({4, 1, 1});
  dust.transform().setLocalEulerAngles({0, 0, 90});
  auto& cleaner = box3("Cleaner", {0, 1.9f, 0}, false, false);
  cleaner.size = {0.2f, 0.2f, 0.2f};
  // The stretched side now points along y. A unit box reaches y = 2 that way, against 0.5
  // unscaled, and the cleaner spans 1.8 to 2.0. The two lines are one enter for each object.
  step();
  EXPECT_EQ(takeLog().size(), 2u);
}

}  // namespace
}  // namespace mh::test
