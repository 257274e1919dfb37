/*
 * Tests Rigidbody2D: how bodies move under gravity, forces and set velocities, and how they
 * exchange positions with their transforms. A test sets fields on the body, steps the physics,
 * then reads back the velocity and transform that the step wrote. Others move the transform by
 * hand and expect the simulation to take it over. The rest cover child colliders, bodies that are
 * switched off or removed, and exact repeatability.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"

namespace mh::test {
namespace {

class Bodies : public PhysicsTest {
 protected:
  // Returns the body rather than the collider, which is attached first and can be reached through
  // the same object.
  Rigidbody2D& ball(const std::string& name, Vec2 position, float radius = 0.25f) {
    auto& c = circle(name, position, radius);
    return c.gameObject().addComponent<Rigidbody2D>();
  }
};

TEST_F(Bodies, ADynamicBodyFallsUnderGravityTimesItsScale) {
  struct Case {
    float gravityScale;
  };
  const Case cases[] = {{1.0f}, {0.5f}, {0.0f}, {-1.0f}};
  for (const Case& c : cases) {
    World caseWorld;
    GameObject& o = caseWorld.createObject("Ball");
    // The z of 3 has no part in the 2D simulation; it is set so that the test can see the
    // write-back leaving it alone.
    o.transform().setPosition({0, 10, 3});
    o.addComponent<CircleCollider2D>();
    auto& body = o.addComponent<Rigidbody2D>();
    body.gravityScale = c.gravityScale;
    const int steps = 50;
    for (int i = 0; i < steps; ++i) caseWorld.physics().step(0.02f);
    // Box2D integrates velocity first, then position: y = y0 + g h^2 n (n + 1) / 2.
    const float g = -9.81f * c.gravityScale;
    EXPECT_NEAR(body.velocity.y, g * 0.02f * steps, 1e-3f) << c.gravityScale;
    // With scale 1 and 50 steps the drop is 9.81 * 0.0004 * 50 * 51 / 2 = 5.003, so the ball ends
    // near 4.997. The continuous formula would give 4.905 for the drop, far outside the tolerance.
    EXPECT_NEAR(o.transform().position().y, 10 + g * 0.0004f * steps * (steps + 1) / 2, 1e-3f) << c.gravityScale;
    EXPECT_EQ(o.transform().position().z, 3.0f) << "depth is kept";
    EXPECT_EQ(o.transform().position().x, 0.0f);
  }
}

TEST_F(Bodies, AForceActsForOneStepOnTheGivenMassWhateverTheShapes) {
  struct Case {
    float mass;
    Vec2 boxSize;
  };
  // Box areas are unrelated to the masses, so a mass worked out from the shape would give the
  // wrong speed.
  const Case cases[] = {{2.0f, {2, 2}}, {0.5f, {1, 1}}, {1.0f, {0.1f, 3}}};
  for (const Case& c : cases) {
    World caseWorld;
    GameObject& o = caseWorld.createObject("Box");
    o.addComponent<BoxCollider2D>().size = c.boxSize;
    auto& body = o.addComponent<Rigidbody2D>();
    body.mass = c.mass;
    body.gravityScale = 0;
    body.addForce({10, 0});
    caseWorld.physics().step(0.02f);
    // For mass 2 this is 10 / 2 * 0.02 = 0.1. The second step must add nothing, and two steps at
    // that speed cover 0.1 * 0.04 = 0.004.
    const float expected = 10 / c.mass * 0.02f;
    EXPECT_NEAR(body.velocity.x, expected, 1e-5f) << c.mass;
    caseWorld.physics().step(0.02f);
    EXPECT_NEAR(body.velocity.x, expected, 1e-5f) << "the force is gone after its step";
    EXPECT_NEAR(o.transform().position().x, expected * 0.04f, 1e-6f);
  }
}

TEST_F(Bodies, ABallComesToRestOnTheGround) {
  box("Ground", {0, -1}, {10, 1});
  auto& b = ball("Ball", {0, 2}, 0.25f);
  step(150);
  // The ground's top is at -1 + 0.5 = -0.5, and the ball's centre rests one radius above it, at
  // -0.25. The tolerance leaves room for the small overlap or gap of a resting contact.
  EXPECT_NEAR(b.transform().position().y, -0.25f, 0.02f);
  EXPECT_NEAR(b.velocity.y, 0.0f, 0.05f);
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndTheirVelocityButNotGravity) {
  auto& body = ball("Platform", {0, 0});
  body.setKinematic(true);
  EXPECT_TRUE(body.isKinematic());
  step(10);
  EXPECT_EQ(body.transform().position(), Vec3(0, 0, 0));

  body.transform().setPosition({3, 1, 0});
  // The query runs before the step, so a moved kinematic body has to be found at its new place at
  // once.
  EXPECT_EQ(names(physics().overlapPoint({3, 1})), (std::vector<std::string>{"Platform"}));
  step();
  EXPECT_NEAR(body.transform().position().x, 3, 1e-6f);

  body.velocity = {1, 0};
  // 50 steps of 0.02 make one second, so a speed of 1 carries the body from x = 3 to 4.
  step(50);
  EXPECT_NEAR(body.transform().position().x, 4, 1e-4f);
  EXPECT_NEAR(body.transform().position().y, 1, 1e-6f);

  body.setKinematic(false);
  // Clearing the velocity leaves gravity as the only cause of the movement checked below.
  body.velocity = {0, 0};
  step(10);
  EXPECT_LT(body.transform().position().y, 1.0f) << "dynamic again, it falls";
}

TEST_F(Bodies, TurningIsWrittenBackAndTeleportsAreTaken) {
  auto& body = ball("Wheel", {0, 0});
  body.gravityScale = 0;
  // Drag would slow the spin. Without it, 90 degrees per second for one second ends at 90 degrees.
  body.angularDrag = 0;
  body.angularVelocity = 90;
  step(50);
  EXPECT_NEAR(body.transform().eulerAngles().z, 90.0f, 0.01f);

  // A position set between steps must win over the simulated one. If the step wrote back its old
  // state first, the teleport would be lost.
  body.transform().setPosition({-4, 2, 0});
  body.angularVelocity = 0;
  step();
  EXPECT_NEAR(body.transform().position().x, -4, 1e-5f);
  EXPECT_NEAR(body.transform().position().y, 2, 1e-5f);
}

TEST_F(Bodies, CollidersBelowABodyMoveWithIt) {
  GameObject& cart = object("Cart", {0, 5});
  auto& body = cart.addComponent<Rigidbody2D>();
  GameObject& wheel = world.createObject("Wheel", &cart.transform());
  // The wheel has no body of its own, so its collider belongs to the cart's, and its local offset
  // of 1 must survive the fall.
  wheel.transform().setLocalPosition({1, 0, 0});
  auto& wheelCollider = wheel.addComponent<CircleCollider2D>();
  wheelCollider.radius = 0.2f;
  EXPECT_EQ(wheelCollider.attachedRigidbody(), &body);
  step(25);
  const Vec3 at = wheel.transform().position();
  EXPECT_LT(at.y, 4.0f);
  EXPECT_NEAR(at.x, 1.0f, 1e-5f);
  EXPECT_EQ(physics().overlapPoint(Vec2(at)).size(), 1u);
  // The wheel's starting place must be empty: its shape has moved along with the transform, not
  // stayed behind.
  EXPECT_TRUE(physics().overlapPoint({1, 5}).empty());
}

TEST_F(Bodies, ABodyThatIsNotSimulatedStandsStillAndIsNotFound) {
  auto& body = ball("Ghost", {0, 0});
  body.simulated = false;
  step(10);
  EXPECT_EQ(body.transform().position(), Vec3(0, 0, 0));
  EXPECT_TRUE(physics().overlapPoint({0, 0}).empty());
  body.simulated = true;
  // Found again without a step, so the query itself has to notice that the flag changed.
  EXPECT_EQ(physics().overlapPoint({0, 0}).size(), 1u);
}

TEST_F(Bodies, RemovingTheBodyLeavesAStaticCollider) {
  auto& body = ball("Ball", {0, 0});
  // Only the body component is destroyed. The object and its collider remain, and after the frame
  // has removed the body, 20 steps must not make the ball fall.
  world.destroy(body);
  world.frame(1.0f / 60);
  step(20);
  EXPECT_EQ(physics().bodyCount(), 0u);
  EXPECT_EQ(names(physics().overlapPoint({0, 0})), (std::vector<std::string>{"Ball"}));
}

TEST_F(Bodies, RunsRepeatExactly) {
  // Each run builds its own world, so nothing can carry over between the two. The tilted ground
  // and staggered balls are meant to produce contacts, where a dependence on order would show.
  auto run = [] {
    World w;
    GameObject& ground = w.createObject("Ground");
    ground.transform().setPosition({0, -2, 0});
    ground.transform().setLocalEulerAngles({0, 0, 10});
    ground.addComponent<BoxCollider2D>().size = {20, 1};
    std::vector<Vec3> positions;
    std::vector<GameObject*> balls;
    for (int i = 0; i < 8; ++i) {
      GameObject& b = w.createObject("Ball");
      b.transform().setPosition({0.3f * static_cast<float>(i) - 1, 0.6f * static_cast<float>(i), 0});
      b.addComponent<CircleCollider2D>().radius = 0.25f;
      b.addComponent<Rigidbody2D>();
      balls.push_back(&b);
    }
    for (int i = 0; i < 200; ++i) w.physics().step(0.02f);
    for (GameObject* b : balls) positions.push_back(b->transform().position());
    return positions;
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  // Compared with exact equality on purpose: a tolerance would hide small differences that grow
  // over longer runs.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace mh::test
