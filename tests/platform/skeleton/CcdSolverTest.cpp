/*
 * Lays out a straight arm of three unit bones, gives the solver a goal and checks where the tip
 * ends up, either by calling solve directly or by letting a world frame run it. The solver turns
 * the joints in place, so its result is read from the bones, and a later solve starts from the
 * pose the last one left.
 */
#include "platform/skeleton/CcdSolver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

// Three bones of length 1 along x from the origin, and the tip at the end of the last.
class CcdTest : public ::testing::Test {
 protected:
  // Bones go into the chain from root to tip, each a child of the one before. The first has no
  // parent and stays at the origin, so the arm starts out pointing along x.
  void SetUp() override {
    Log::setConsoleEcho(false);
    Transform* parent = nullptr;
    for (const char* name : {"Shoulder", "Elbow", "Wrist", "Tip"}) {
      GameObject& bone = world.createObject(name, parent);
      if (parent) bone.transform().setLocalPosition({1, 0, 0});
      solver.chain.push_back(bone.transformRef());
      parent = &bone.transform();
    }
    GameObject& goal = world.createObject("Goal");
    solver.target = goal.transformRef();
  }
  Transform& bone(size_t i) { return *solver.chain[i]; }
  Transform& goal() { return *solver.target; }

  // Has to be declared before solver, whose initializer creates an object in it.
  World world;
  CcdSolver& solver = world.createObject("Solver").addComponent<CcdSolver>();
};

TEST_F(CcdTest, ReachesATargetWithinReach) {
  const Vec3 targets[] = {{1.5f, 1.5f, 0}, {-1, 1, 0}, {0.5f, -2, 0}, {2.4f, 1.0f, 0}};
  for (const Vec3& t : targets) {
    // Only the three joints are reset; the tip's own rotation can't move the tip.
    for (size_t j = 0; j < 3; ++j) bone(j).setLocalEulerAngles({0, 0, 0});  // from the rest pose
    goal().setPosition(t);
    solver.iterations = 30;
    // solve returns the distance left between tip and target. The next check measures it again
    // from the bones.
    EXPECT_LT(solver.solve(), 0.01f) << t.x << ", " << t.y;
    EXPECT_LT(glm::length(bone(3).position() - t), 0.01f);
  }
}

TEST_F(CcdTest, PointsAtATargetOutOfReach) {
  goal().setPosition({10, 5, 0});
  solver.iterations = 30;
  solver.solve();
  const Vec3 reach = bone(3).position() - bone(0).position();
  // The best a 3-long arm can do for a goal about 11.2 away is point straight at it, here at about
  // 26.6 degrees.
  const float wanted = std::atan2(5.0f, 10.0f);
  EXPECT_NEAR(std::atan2(reach.y, reach.x), wanted, glm::radians(0.5f));
  EXPECT_NEAR(glm::length(reach), 3.0f, 1e-3f);  // stretched out straight
}

TEST_F(CcdTest, SolvesEveryFrameAfterTheTargetMoves) {
  goal().setPosition({0, 2, 0});
  world.frame(1.0f / 60);
  EXPECT_LT(glm::length(bone(3).position() - goal().position()), 0.01f);
  goal().setPosition({2, -1, 0});
  world.frame(1.0f / 60);
  EXPECT_LT(glm::length(bone(3).position() - goal().position()), 0.01f);
}

TEST_F(CcdTest, DampingLimitsEachJointsStep) {
  goal().setPosition({0, 3, 0});
  solver.iterations = 1;
  solver.damping = 5;
  solver.solve();
  for (size_t j = 0; j < 3; ++j) {
    // Angles may be read as 0 to 360, so a small backward turn would look like 355. The remainder
    // brings it to -5, which makes both the size and the direction checks work.
    const float z = std::remainder(bone(j).localEulerAngles().z, 360.0f);
    EXPECT_LE(std::abs(z), 5.001f) << "joint " << j;
    EXPECT_GT(z, 0.0f) << "joint " << j;
  }
}

TEST_F(CcdTest, AngleLimitsHold) {
  // A pair of equal zeros means no limit, not a locked joint. The limits may keep the tip from the
  // goal, so only the angles are checked.
  solver.angleLimits = {{-10, 10}, {0, 0}, {-30, 30}};  // the elbow turns freely
  goal().setPosition({-1, 1, 0});
  solver.iterations = 30;
  solver.solve();
  EXPECT_LE(std::abs(std::remainder(bone(0).localEulerAngles().z, 360.0f)), 10.001f);
  EXPECT_LE(std::abs(std::remainder(bone(2).localEulerAngles().z, 360.0f)), 30.001f);
}

TEST_F(CcdTest, MissingBonesDoNothing) {
  solver.chain[1].reset();
  goal().setPosition({0, 2, 0});
  // An incomplete chain returns exactly 0, so 0 alone doesn't mean that the goal was reached.
  EXPECT_EQ(solver.solve(), 0.0f);
  EXPECT_EQ(bone(0).localEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace mh
