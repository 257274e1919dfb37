/*
 * Checks when coroutines and delayed calls run, counted in frames, and that the clock and random
 * numbers are deterministic. A Timed component notes a name and the frame number at each step; the
 * tests start its routine or invoke its methods, advance the world with runFrames, then compare
 * the notes. The component type must be registered before a world uses it, which the fixture does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/Routine.h"
#include "support/TestScene.h"

namespace mh {
namespace {

class Timed : public Component {
 public:
  static constexpr const char* kTypeName = "Timed";
  // Delayed calls find their method by these names, so a name that is not listed here, such as
  // "Missing" below, runs nothing.
  static void describe(Fields<Timed>& f) {
    f.method("Ring", &Timed::Ring);
    f.method("RingTwice", &Timed::RingTwice);
  }
  std::vector<std::string> events;
  // Looks up the first event of that name; events and frames are parallel, so one index serves
  // both. An event that never happened gives -1, which no real frame matches.
  long frameOf(const std::string& e) const {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] == e) return frames[i];
    return -1;
  }
  void Ring() { note("ring"); }
  void RingTwice(int) { note("ring2"); }
  Routine waits(float seconds) {
    note("begin");
    co_await wait(seconds);
    note("after wait");
    co_await nextFrame();
    note("after next frame");
  }
  void note(std::string e) {
    events.push_back(std::move(e));
    frames.push_back(world().clock().frameCount());
  }
  std::vector<long> frames;
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    ComponentRegistry::global().add<Timed>();
  }
};

TEST_F(RoutineTest, ARoutineRunsToItsFirstWaitAtOnceAndResumesOnTheFrameItsWaitEnds) {
  World world;
  Timed& t = world.createObject("T").addComponent<Timed>();
  test::runFrames(world, 1);  // frame 1
  t.startRoutine(t.waits(0.05f));
  EXPECT_EQ(t.events, std::vector<std::string>{"begin"});
  test::runFrames(world, 3);  // 0.05 s is exactly three 1/60 s frames
  EXPECT_EQ(t.frameOf("after wait"), 4);
  test::runFrames(world, 1);
  EXPECT_EQ(t.frameOf("after next frame"), 5);
  EXPECT_EQ(world.scheduler().routineCount(), 0);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  World world;
  GameObject& a = world.createObject("A");
  GameObject& b = world.createObject("B");
  Timed& ta = a.addComponent<Timed>();
  Timed& tb = b.addComponent<Timed>();
  ta.startRoutine(ta.waits(0.1f));
  tb.startRoutine(tb.waits(0.1f));
  // Both objects are stopped before a frame has run, so only the "begin" noted inside startRoutine
  // may remain. Activating A again later must not revive its routine.
  a.setActive(false);
  world.destroy(b);
  test::runFrames(world, 20);
  a.setActive(true);
  test::runFrames(world, 20);
  EXPECT_EQ(ta.events, std::vector<std::string>{"begin"});
  EXPECT_EQ(world.scheduler().routineCount(), 0);
  // A disabled component keeps its routines, as only the object's state governs them.
  Timed& tc = world.createObject("C").addComponent<Timed>();
  tc.startRoutine(tc.waits(0.0f));
  tc.setEnabled(false);
  test::runFrames(world, 2);
  EXPECT_EQ(tc.events.back(), "after next frame");
}

TEST_F(RoutineTest, DelayedCallsRunRegisteredMethodsOnceAndCanBeCancelled) {
  World world;
  Timed& t = world.createObject("T").addComponent<Timed>();
  t.invoke("Ring", 0.5f);
  t.invoke("RingTwice", 0.1f);
  t.invoke("Missing", 0.1f);
  t.invoke("Ring", 0.2f);
  // Drops both pending Ring calls. Had the 0.2 s one survived, it would ring on frame 12, well
  // before the check after frame 29; the new 0.5 s call is due on frame 30.
  t.cancelInvoke("Ring");
  EXPECT_FALSE(t.isInvoking("Ring"));
  t.invoke("Ring", 0.5f);
  EXPECT_TRUE(t.isInvoking("Ring"));
  test::runFrames(world, 29);
  EXPECT_EQ(t.events, std::vector<std::string>{"ring2"});
  test::runFrames(world, 1);
  EXPECT_EQ(t.events, (std::vector<std::string>{"ring2", "ring"}));
  test::runFrames(world, 60);
  EXPECT_EQ(t.events.size(), 2u);
}

TEST_F(RoutineTest, FixedStepsFollowTheFrameTime) {
  Clock clock;
  int steps = 0;
  for (int i = 0; i < 60; ++i) steps += clock.beginFrame(1.0f / 60.0f);
  // One second of frames yields 50 steps, so a fixed step lasts 0.02 s; a stall clamped to 0.1 s
  // therefore gives 5.
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(clock.beginFrame(5.0f), 5) << "a long stall is clamped to 0.1 s";
}

TEST_F(RoutineTest, SeededRandomNumbersRepeat) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(Random::range(1, 15));
    return v;
  };
  Random::seed(7);
  const auto first = draw();
  Random::seed(7);
  EXPECT_EQ(draw(), first);
  for (int i : first) {
    EXPECT_GE(i, 1);
    EXPECT_LT(i, 15);
  }
  // The upper bound is exclusive, yet an empty range returns its lower bound.
  EXPECT_EQ(Random::range(3, 3), 3);
}

}  // namespace
}  // namespace mh
