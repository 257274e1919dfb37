/*
 * Checks the celebration that mini-games share: each play picks one particle burst, one cheer and
 * one jingle by number from three families of named objects. The fixture loads the template with a
 * fixed random seed, and `playing` reports which numbers of a family are active, so the tests
 * compare sets of numbers. They cover the template's contents, a single play, the full range of
 * the draws and a scene that has no celebration.
 */
#include "minigames/common/TaskCelebration.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/KitchenFixture.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/time/Random.h"

namespace mh::test {
namespace {

// The shared celebration template, as every mini-game places it.
class Celebration : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    // With a fixed seed the draws come out the same in every run, so a failure can be repeated.
    Random::seed(3);
    Log::clear();
    loadScene(roomScene(R"({"template": "MiniGame/Celebration"})"));
  }

  // The numbers of a family that are playing now ("TaskP" bursts emit, sounds sound).
  std::set<int> playing(const char* family, int count) {
    // Numbers without an object are skipped, so a `count` beyond the family's size does no harm.
    // Only the object's own components are looked at, not those of its children.
    std::set<int> out;
    for (int n = 1; n <= count; ++n) {
      GameObject* o = world.find(TaskCelebration::nameOf(family, n));
      if (!o) continue;
      if (auto* burst = o->getComponent<ParticleSystem>(); burst && burst->isEmitting()) out.insert(n);
      if (auto* sound = o->getComponent<AudioSource>(); sound && sound->isPlaying()) out.insert(n);
    }
    return out;
  }
};

TEST_F(Celebration, TheTemplateHoldsEveryBurstCheerAndJingleAndNoneStartsOnItsOwn) {
  const struct {
    const char* family;
    int count;
  } families[] = {{"TaskP", TaskCelebration::kBursts}, {"Front", TaskCelebration::kCheers},
                  {"Task", TaskCelebration::kJingles}};
  for (const auto& f : families) {
    for (int n = 1; n <= f.count; ++n) {
      GameObject* o = world.find(TaskCelebration::nameOf(f.family, n));
      ASSERT_NE(o, nullptr) << f.family << n;
      if (std::string(f.family) == "TaskP") {
        EXPECT_FALSE(o->getComponentsInChildren<ParticleSystem>().empty()) << f.family << n;
      } else {
        ASSERT_NE(o->getComponent<AudioSource>(), nullptr) << f.family << n;
        EXPECT_TRUE(o->getComponent<AudioSource>()->clip) << f.family << n;
      }
    }
    // The number just past the last must be absent; otherwise the template would hold an object
    // that the constant leaves out of the draw.
    EXPECT_EQ(world.find(TaskCelebration::nameOf(f.family, f.count + 1)), nullptr) << f.family;
  }
  // Gives anything set to start with the scene the time to do so before the silence is checked.
  wait(1.0f);
  EXPECT_TRUE(playing("TaskP", 14).empty());
  EXPECT_TRUE(playing("Front", 10).empty());
  EXPECT_TRUE(playing("Task", 11).empty());
}

TEST_F(Celebration, EachPlayStartsOneBurstWithAllItsEmittersOneCheerAndOneJingle) {
  TaskCelebration::play(world);
  const std::set<int> bursts = playing("TaskP", 14);
  // Must stop the test on failure, since the first element of the set is used below.
  ASSERT_EQ(bursts.size(), 1u);
  ASSERT_EQ(playing("Front", 10).size(), 1u);
  ASSERT_EQ(playing("Task", 11).size(), 1u);
  GameObject* burst = world.find(TaskCelebration::nameOf("TaskP", *bursts.begin()));
  for (ParticleSystem* emitter : burst->getComponentsInChildren<ParticleSystem>())
    EXPECT_TRUE(emitter->isEmitting()) << emitter->gameObject().name();
  wait(0.1f);
  EXPECT_GT(burst->getComponent<ParticleSystem>()->particleCount(), 0) << "the burst draws";
}

TEST_F(Celebration, OverManyPlaysEveryBurstCheerAndJingleComesUp) {
  // Each family is drawn from its whole range, its first and last number included.
  std::set<int> bursts, cheers, jingles;
  // If the draws are even, the chance of one of 14 bursts staying away for 400 plays is far below
  // one in a billion.
  for (int play = 0; play < 400; ++play) {
    TaskCelebration::play(world);
    for (int n : playing("TaskP", 14)) bursts.insert(n);
    for (int n : playing("Front", 10)) cheers.insert(n);
    for (int n : playing("Task", 11)) jingles.insert(n);
    // Let everything end before the next draw, so each play is seen alone.
    for (int n = 1; n <= 14; ++n)
      for (ParticleSystem* e : world.find(TaskCelebration::nameOf("TaskP", n))->getComponentsInChildren<ParticleSystem>())
        e->stop();
    // The loop runs to 11 for both families, though Front ends at 10, hence the null check.
    for (const char* family : {"Front", "Task"})
      for (int n = 1; n <= 11; ++n)
        if (GameObject* o = world.find(TaskCelebration::nameOf(family, n))) o->getComponent<AudioSource>()->stop();
  }
  EXPECT_EQ(bursts.size(), 14u);
  EXPECT_EQ(cheers.size(), 10u);
  EXPECT_EQ(jingles.size(), 11u);
}

TEST_F(Celebration, ASceneWithoutItPlaysNothingAndSaysWhatIsMissing) {
  loadScene(roomScene(""));
  TaskCelebration::play(world);
  int said = 0;
  // Adds one for each matching line; the three expected are one for each family.
  for (const std::string& line : Log::captured()) said += line.find("The celebration has no ") != std::string::npos;
  EXPECT_EQ(said, 3);
}

}  // namespace
}  // namespace mh::test
