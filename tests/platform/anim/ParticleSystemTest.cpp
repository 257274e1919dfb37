/*
 * Counts, times and follows the particles of one emitter while the world moves in fixed steps. The
 * fixture leaves it inactive, with no steady rate and a single cycle of one second, so a test
 * first sets what it needs and then wakes it. Directions and flights come from the seeded random
 * source, which makes a run repeatable.
 */
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/scene/World.h"
#include "platform/time/Random.h"

namespace mh {
namespace {

// A sixteenth of a second has an exact binary value, so burst times such as 0.5 s fall right on a
// step boundary.
constexpr float kStep = 0.0625f;

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setConsoleEcho(false);
    Random::seed(7);
    holder.setActive(false);  // configured before it wakes up
    ps = &holder.addComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startLifetime = 1.0f;
    ps->duration = 1.0f;
    ps->looping = false;
  }
  void run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kStep) world.frame(kStep);
  }

  World world;
  GameObject& holder = world.createObject("Sparks");
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleTest, BurstsComeAtTheirTimesWithTheirCounts) {
  // The first step covers the burst at 0 and gives 30. The count is still 30 when the clock
  // reaches 0.5 s, and the step that starts there adds 20.
  ps->bursts = {{0, 30}, {0.5f, 20}};
  ps->startLifetime = 5.0f;
  holder.setActive(true);
  EXPECT_TRUE(ps->isPlaying());
  world.frame(kStep);
  EXPECT_EQ(ps->particleCount(), 30);
  run(0.5f - kStep);
  EXPECT_EQ(ps->particleCount(), 30);
  run(kStep);  // the step from 0.5 s on
  EXPECT_EQ(ps->particleCount(), 50);
  run(1.0f);
  EXPECT_FALSE(ps->isEmitting());  // one cycle only
  EXPECT_TRUE(ps->isPlaying());    // but its particles are still alive
  EXPECT_EQ(ps->particleCount(), 50);
  run(4.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, LoopingRepeatsTheBurstEveryCycle) {
  ps->bursts = {{0, 5}};
  ps->looping = true;
  ps->startLifetime = 10.0f;
  holder.setActive(true);
  run(3.0f);
  // Three cycles of 1 s give 3 * 5 = 15. The fourth burst is due at exactly 3.0 s, in the next
  // step, and a life of 10 s means none has died yet.
  EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleTest, StopLetsTheLiveOnesFinish) {
  ps->rateOverTime = 32;
  ps->looping = true;
  holder.setActive(true);
  run(0.5f);
  // 32 a second over steps of 0.0625 s is 2 a step, so eight steps give 16, and none has reached
  // its life of 1 s.
  EXPECT_EQ(ps->particleCount(), 16);
  ps->stop();
  EXPECT_TRUE(ps->isPlaying());
  int previous = ps->particleCount();
  for (int i = 0; i < 8; ++i) {
    world.frame(kStep);
    EXPECT_LE(ps->particleCount(), previous);
    previous = ps->particleCount();
  }
  EXPECT_GT(ps->particleCount(), 0);
  run(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  ps->play();
  world.frame(kStep);
  EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleTest, PlayOnAwakeOffWaitsForPlay) {
  ps->playOnAwake = false;
  ps->bursts = {{0, 4}};
  holder.setActive(true);
  run(0.5f);
  EXPECT_FALSE(ps->isPlaying());
  // Time starts at zero here and not at activation, so the burst at 0 still comes after the idle
  // half second.
  ps->play();
  world.frame(kStep);
  EXPECT_EQ(ps->particleCount(), 4);
  ps->clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, GravityPullsAndColourFollowsTheParticlesLife) {
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->startColor = {1, 1, 1, 1};
  ps->endColor = {1, 0, 0, 0};
  ps->startLifetime = 2.0f;
  ps->bursts = {{0, 1}};
  holder.setActive(true);
  world.frame(kStep);  // born at the end of this step
  run(1.0f);
  const Particle& p = ps->particles().front();
  // A fall from rest covers half of gravity in the first second; the wide tolerance allows for
  // moving in coarse steps.
  EXPECT_NEAR(p.position.y, -0.5f * ParticleSystem::kGravity, 0.4f);
  EXPECT_LT(p.velocity.y, -9.0f);
  DrawList list;
  ps->setSortingOrder(12);
  ps->collectDraw(list);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].key.order, 12);
  // One second is half of the 2 s life, so alpha is halfway from 1 to 0.
  EXPECT_NEAR(list.vertices()[0].color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleTest, SameSeedSameFlight) {
  ps->bursts = {{0, 20}};
  ps->shape = EmitterShape::Circle;
  holder.setActive(true);
  run(0.25f);
  // A copy, because clear() below empties the emitter's own list.
  const std::vector<Particle> first = ps->particles();
  ps->clear();
  // The same seed as in SetUp, set before play() so that the second flight draws the same numbers.
  Random::seed(7);
  ps->play();
  run(0.25f);
  ASSERT_EQ(ps->particles().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps->particles()[i].position, first[i].position);
}

TEST_F(ParticleTest, ConeSpreadsAroundTheEmittersUp) {
  ps->bursts = {{0, 200}};
  ps->shapeAngle = 20;
  ps->shapeRadius = 0;
  holder.transform().setEulerAngles({0, 0, -90});  // up now points along +x
  holder.setActive(true);
  world.frame(kStep);
  for (const Particle& p : ps->particles()) {
    // Measured from +x, where the turned emitter points, so the cone's 20 degrees bound the angle
    // on either side.
    const float angle = glm::degrees(std::atan2(p.velocity.y, p.velocity.x));
    EXPECT_LE(std::abs(angle), 20.01f);
  }
}

}  // namespace
}  // namespace mh
