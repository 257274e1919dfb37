/*
 * Checks that splitIntoConvexPieces cuts an outline into convex pieces. The first test runs a
 * table of outlines, built by small helpers or written out by hand, and holds each result to three
 * conditions: bounded point count, counterclockwise convexity, and a total area equal to the
 * outline's. The second feeds in outlines that enclose no area and expects an empty result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ConvexDecomposition.h"

namespace mh {
namespace {

using Outline = std::vector<Vec2>;

// Tests the turn at each run of three neighbouring corners, wrapping past the end. The small
// negative tolerance lets straight corners and rounding through, while a real clockwise turn
// fails.
bool isConvexCounterClockwise(const Outline& piece) {
  for (size_t i = 0; i < piece.size(); ++i) {
    const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

Outline regular(int corners, float radius) {
  Outline out;
  for (int i = 0; i < corners; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}

Outline star(int points) {
  Outline out;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    // Alternating radii make each odd corner reflex, so the star cannot remain one piece.
    const float r = (i % 2 == 0) ? 2.0f : 0.7f;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

Outline reversed(Outline o) {
  std::reverse(o.begin(), o.end());
  return o;
}

struct Case {
  const char* name;
  Outline outline;
  size_t maxPoints;
  size_t expectedPieces;  // 0: only check coverage
};

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
  const Outline square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Outline comb{{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // Counts come from angles: a piece of n points covers n - 2 triangles. The 20-gon needs 18, and
  // pieces of 8 points cover 6 each, giving 3; the six-cornered L needs 4 when cut into triangles.
  const Case cases[] = {
      {"square", square, 8, 1},
      {"square wound clockwise", reversed(square), 8, 1},
      {"square with repeats and a straight corner", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 8, 1},
      {"L", ell, 8, 2},
      {"L clockwise", reversed(ell), 8, 2},
      {"comb", comb, 8, 0},
      {"star", star(5), 8, 0},
      {"20-gon", regular(20, 1), 8, 3},
      {"L in triangles", ell, 3, 4},
  };
  for (const Case& c : cases) {
    const auto pieces = splitIntoConvexPieces(c.outline, c.maxPoints);
    ASSERT_FALSE(pieces.empty()) << c.name;
    if (c.expectedPieces) {
      EXPECT_EQ(pieces.size(), c.expectedPieces) << c.name;
    }
    float area = 0;
    for (const Outline& p : pieces) {
      EXPECT_GE(p.size(), 3u) << c.name;
      EXPECT_LE(p.size(), c.maxPoints) << c.name;
      EXPECT_TRUE(isConvexCounterClockwise(p)) << c.name;
      area += twiceSignedArea(p);
    }
    // The outline may be clockwise and so have negative area, whereas the pieces are
    // counterclockwise and add up positive. For the L both sides come to 6, twice its area.
    EXPECT_NEAR(area, std::abs(twiceSignedArea(c.outline)), 1e-4f) << c.name;
  }
}

TEST(ConvexDecomposition, DegenerateOutlinesGiveNothing) {
  const Outline cases[] = {{}, {{0, 0}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}};
  for (const Outline& o : cases) EXPECT_TRUE(splitIntoConvexPieces(o, 8).empty()) << o.size();
}

}  // namespace
}  // namespace mh
