/*
 * Tests raycastAll, which returns the colliders along a ray sorted by distance. Colliders are
 * placed mostly below the origin and rays cast down at them, so the expected distances follow from
 * their top edges. The cases cover length limits, ties, origins inside a shape, polygons made of
 * several pieces, layer masks and a direction of zero length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/CollisionLayers.h"
#include "PhysicsTestWorld.h"

namespace mh::test {
namespace {

using Names = std::vector<std::string>;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class Raycast : public PhysicsTest {};

TEST_F(Raycast, HitsComeNearestFirstWithPointNormalAndDistance) {
  box("Third", {0, -6});
  circle("First", {0, -2}, 0.5f);
  box("Second", {0, -4});
  box("Aside", {3, -4});

  // Distances must be in world units whatever the direction's length: the circle's top is at -2 +
  // 0.5, so the first hit is 1.5 away, not 0.5 as it would be in multiples of the direction.
  const auto hits = physics().raycastAll({0, 0}, {0, -3});  // not normalised, no length limit
  ASSERT_EQ(names(hits), (Names{"First", "Second", "Third"}));
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-5f);
  EXPECT_NEAR(hits[1].distance, 3.5f, 1e-5f);
  EXPECT_NEAR(hits[2].distance, 5.5f, 1e-5f);
  EXPECT_NEAR(hits[1].point.y, -3.5f, 1e-5f);
  EXPECT_NEAR(hits[1].normal.y, 1.0f, 1e-5f);
}

TEST_F(Raycast, DistanceLimitsTheRay) {
  box("Near", {0, -2});
  box("Far", {0, -10});
  struct Case {
    float distance;
    Names expected;
  };
  // The top edges lie at 1.5 and 9.5. A limit equal to the distance still hits, NaN behaves like
  // no limit, and a negative limit finds nothing.
  const Case cases[] = {{1.0f, {}}, {1.5f, {"Near"}}, {9.0f, {"Near"}}, {9.6f, {"Near", "Far"}},
                        {kInfinity, {"Near", "Far"}}, {std::numeric_limits<float>::quiet_NaN(), {"Near", "Far"}},
                        {-1.0f, {}}};
  for (const Case& c : cases)
    EXPECT_EQ(names(physics().raycastAll({0, 0}, {0, -1}, c.distance)), c.expected) << c.distance;
}

TEST_F(Raycast, FarAwayHitsKeepExactDistances) {
  box("Far", {0, -5000});
  const auto hits = physics().raycastAll({0, 0}, {0, -1});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 4999.5f, 1e-3f);
}

TEST_F(Raycast, AColliderAroundTheOriginIsHitAtDistanceZero) {
  box("Below", {0, -3});
  box("Around", {0, 0}, {4, 4});
  auto& trigger = circle("TriggerAround", {0.5f, 0}, 1.0f);
  trigger.isTrigger = true;

  const auto hits = physics().raycastAll({0, 0}, {0, -1});
  // The two shapes around the origin tie at distance 0 and keep creation order, trigger or not.
  // "Below" was created first but comes last, because distance is compared before order.
  ASSERT_EQ(names(hits), (Names{"Around", "TriggerAround", "Below"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, Vec2(0, 0));
  EXPECT_EQ(hits[0].normal, Vec2(0, 1)) << "against the ray";
  EXPECT_EQ(hits[1].distance, 0.0f);
  EXPECT_NEAR(hits[2].distance, 2.5f, 1e-5f);
}

TEST_F(Raycast, EqualDistancesKeepCreationOrder) {
  // Different widths and places, one top edge at y = -1.
  box("Wide", {0.2f, -2}, {3, 2});
  circle("Unrelated", {10, 0});
  box("Narrow", {-0.1f, -1.5f}, {0.5f, 1});
  box("Square", {0.3f, -1.25f}, {0.75f, 0.5f});
  const auto hits = physics().raycastAll({0, 0}, {0, -1});
  ASSERT_EQ(names(hits), (Names{"Wide", "Narrow", "Square"}));
  for (const auto& h : hits) EXPECT_NEAR(h.distance, 1.0f, 1e-5f);
}

TEST_F(Raycast, APolygonOfManyPiecesIsOneHitAtItsNearestPiece) {
  // A U opening upwards: a ray down its middle meets only the bottom, one across meets both
  // arms but reports the collider once.
  auto& u = object("U", {0, -3}).addComponent<PolygonCollider2D>();
  // With the object at y = -3, the inner bottom is at -3 - 0.5 = -3.5. The ray across starts at x
  // = -3 and meets the left arm at -1, hence a distance of 2.
  u.points = {{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};
  const auto down = physics().raycastAll({0, 0}, {0, -1});
  ASSERT_EQ(down.size(), 1u);
  EXPECT_NEAR(down[0].distance, 3.5f, 1e-5f) << "through the notch onto the inner bottom";
  const auto across = physics().raycastAll({-3, -3}, {1, 0});
  ASSERT_EQ(across.size(), 1u);
  EXPECT_NEAR(across[0].distance, 2.0f, 1e-5f);
}

TEST_F(Raycast, LayersFilterAndAZeroDirectionFindsWhatIsAtTheOrigin) {
  box("Ground", {0, -2}, {1, 1}, CollisionLayers::nameToLayer("Ground"));
  box("Here", {0, 0});
  EXPECT_EQ(names(physics().raycastAll({0, 0}, {0, -1}, kInfinity, CollisionLayers::maskOf("Ground"))),
            (Names{"Ground"}));
  // With no direction the cast becomes a point test at the origin, so "Ground" at y = -2 is not
  // found.
  EXPECT_EQ(names(physics().raycastAll({0, 0}, {0, 0})), (Names{"Here"}));
}

}  // namespace
}  // namespace mh::test
