#include "decorations/Birds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/KitchenFixture.h"
#include "platform/time/Random.h"

namespace mh::test {
namespace {

class Flock : public InteractionTest {
 protected:
  void load(Vec2 parentPosition) {
    loadScene(roomScene(R"({"name": "Sky", "position": [)" + std::to_string(parentPosition.x) + ", " +
                        std::to_string(parentPosition.y) + R"(], "children": [
        {"name": "Birds", "position": [3, 1], "components": [{"type": "Birds"}]}]})"));
    birds = &object("Room/Sky/Birds").transform();
  }
  Transform* birds = nullptr;
};

TEST_F(Flock, FliesFromTheRightEdgeToTheLeftInThreeSecondsAtItsLocalHeight) {
  // At the root the local height after the placing is 0; under a raised parent it is the
  // parent's offset below the start line, and the flock flies to that height.
  const struct {
    Vec2 parent;
    float endY;
  } rows[] = {{{0, 0}, 0.0f}, {{0, 2}, -2.0f}};
  for (const auto& row : rows) {
    load(row.parent);
    // The first frame placed it at (9, 0) and took the flight's first step.
    EXPECT_NEAR(birds->position().x, Birds::kStartX + (Birds::kEndX - Birds::kStartX) * kFrame / 3, 1e-3f);
    EXPECT_NEAR(birds->position().y, row.endY * kFrame / 3, 1e-3f);
    wait(1.5f - kFrame);
    EXPECT_NEAR(birds->position().x, (Birds::kStartX + Birds::kEndX) / 2, 1e-3f) << "linear";
    wait(1.5f);
    EXPECT_NEAR(birds->position().x, Birds::kEndX, 1e-4f);
    EXPECT_NEAR(birds->position().y, row.endY, 1e-4f);
    EXPECT_NEAR(birds->position().z, 0.0f, 1e-4f);
  }
}

TEST_F(Flock, RestsBetweenOneAndThreeSecondsAndEveryRestIsNew) {
  Random::seed(20240611);
  load({0, 0});
  // Watch the flock frame by frame: a flight ends when it reaches the left end, the next begins
  // when it is back at the right edge.
  std::vector<double> rests;
  double arrived = -1;
  float lastX = birds->position().x;
  while (rests.size() < 8 && now() < 60) {
    world.frame(kFrame);
    const float x = birds->position().x;
    if (arrived < 0 && x <= Birds::kEndX + 1e-4f) arrived = now();
    if (arrived >= 0 && x > lastX) {
      rests.push_back(now() - arrived);
      arrived = -1;
    }
    lastX = x;
  }
  ASSERT_EQ(rests.size(), 8u);
  for (double rest : rests) {
    EXPECT_GE(rest, Birds::kShortestRest - kFrame);
    EXPECT_LE(rest, Birds::kLongestRest + 2 * kFrame);
  }
  for (std::size_t i = 1; i < rests.size(); ++i)
    EXPECT_GT(std::abs(rests[i] - rests[i - 1]), 1e-3) << "rests " << i - 1 << " and " << i << " are alike";
}

}  // namespace
}  // namespace mh::test
