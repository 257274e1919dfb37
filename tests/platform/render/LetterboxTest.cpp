#include <gtest/gtest.h>

#include "platform/render/Letterbox.h"

namespace mh {
namespace {

TEST(LetterboxTest, FitsTheViewportInAnyWindowShape) {
  struct Case {
    int w, h;
    ViewportRect expected;
  } cases[] = {
      {1360, 768, {0, 0, 1360, 768}},
      {800, 600, {0, 74, 800, 452}},      // 4:3: bars above and below
      {2000, 768, {320, 0, 1360, 768}},   // wide: bars left and right
      {768, 1360, {0, 463, 768, 434}},    // portrait phone
      {0, 600, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(letterbox(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

TEST(LetterboxTest, WindowPixelsToLogicalPixelsYUp) {
  const ViewportRect v = letterbox(800, 600);
  struct Case {
    Vec2 window, logical;
  } cases[] = {
      {{0, 74}, {0, 768}},
      {{800, 526}, {1360, 0}},
      {{400, 300}, {680, 384}},
      {{400, 10}, {680, 768}},  // in the bar: held to the edge
  };
  for (const Case& c : cases) {
    const Vec2 p = outputToLogical(v, c.window);
    EXPECT_NEAR(p.x, c.logical.x, 0.5f);
    EXPECT_NEAR(p.y, c.logical.y, 0.5f);
  }
}

}  // namespace
}  // namespace mh
