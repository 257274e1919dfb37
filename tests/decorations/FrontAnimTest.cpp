/*
 * Runs FrontAnim on up to three frogs and samples their visibility and animators against a
 * timetable. load() puts the component on a Pond object beside the frogs and notes the time;
 * waitUntil() then steps frames to moments counted from there. Since time cannot go back, the
 * moments in a test must ascend.
 */
#include "decorations/FrontAnim.h"

#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace mh::test {
namespace {

// A frog: invisible and still until its turn; its one clip hops it up and back down.
std::string frog(const std::string& name, float x) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "color": [1, 1, 1, 0]},
      {"type": "Animator", "enabled": false, "clips": ["MotionDemo/Sway"]}]})";
}

class Frogs : public InteractionTest {
 protected:
  void load(const std::string& objects) {
    loadScene(roomScene(objects + R"(, {"name": "Pond", "components": [{"type": "FrontAnim"}]})"));
    startedAt = now();
  }
  float alpha(const std::string& name) { return object("Room/" + name).getComponent<SpriteRenderer>()->tint.a; }
  Animator& animator(const std::string& name) { return *object("Room/" + name).getComponent<Animator>(); }
  // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
  // frame too many.
  void waitUntil(double seconds) {
    while (now() < startedAt + seconds - 1e-6) world.frame(kFrame);
  }
  double startedAt = 0;
};

TEST_F(Frogs, TakeTurnsAndTheLastOneStaysWhenTheRoundBegins) {
  load(frog("Frog", -2) + "," + frog("Frog2", 0) + "," + frog("Frog3", 2));
  // Rows sit close on both sides of a change: Frog gives way to Frog2 between 1.05 and 1.15, and
  // Frog2 to Frog3 between 2.75 and 2.85. From 5.45 on Frog3 stays at 1 while the other two take
  // their turns again.
  const struct {
    double at;  // seconds after the routine began
    float frog, frog2, frog3;
  } rows[] = {
      {0.05, 0, 0, 0}, {0.15, 1, 0, 0}, {1.05, 1, 0, 0}, {1.15, 0, 1, 0}, {2.75, 0, 1, 0},
      {2.85, 0, 0, 1}, {5.25, 0, 0, 1}, {5.45, 1, 0, 1}, {6.45, 0, 1, 1}, {8.15, 0, 0, 1},
  };
  for (const auto& row : rows) {
    waitUntil(row.at);
    EXPECT_EQ(alpha("Frog"), row.frog) << "at " << row.at;
    EXPECT_EQ(alpha("Frog2"), row.frog2) << "at " << row.at;
    EXPECT_EQ(alpha("Frog3"), row.frog3) << "at " << row.at;
  }
  EXPECT_TRUE(animator("Frog").enabled());
  EXPECT_TRUE(animator("Frog3").enabled());
}

TEST_F(Frogs, EachTurnPlaysTheFrogsAnimationFromItsStart) {
  load(frog("Frog", -2) + "," + frog("Frog2", 0) + "," + frog("Frog3", 2));
  EXPECT_FALSE(animator("Frog").enabled()) << "still until its turn";
  waitUntil(1.05);
  EXPECT_TRUE(animator("Frog").enabled());
  // The turn begins about 0.1 s in, so at 1.05 s the clip has played for about 0.95 s.
  EXPECT_NEAR(animator("Frog").stateTime(), 0.95f, 0.05f);
  waitUntil(5.45);
  EXPECT_NEAR(animator("Frog").stateTime(), 0.05f, 0.05f) << "the second turn starts the clip again";
}

TEST_F(Frogs, AMissingFrogLeavesAGapInTheRound) {
  load(frog("Frog", -2) + "," + frog("Frog3", 2));
  // Frog's turn is over by 2.0 s; Frog3 still waits for its usual moment near 2.8 s, so the absent
  // Frog2 keeps its share of time.
  waitUntil(2.0);
  EXPECT_EQ(alpha("Frog"), 0.0f);
  waitUntil(3.0);
  EXPECT_EQ(alpha("Frog3"), 1.0f);
}

}  // namespace
}  // namespace mh::test
