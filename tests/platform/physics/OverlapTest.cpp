/*
 * Exercises the overlap queries of the physics world: which colliders a point or circle finds, in
 * what order, and after which changes. Tests build objects through the PhysicsTest helpers, query,
 * then compare names or counts. Many of them deliberately query without stepping first, since
 * transform, layer and enabled changes must show at once, whereas edits to a collider's shape
 * fields are followed by syncTransforms or a step. The remaining tests cover bounds, degenerate
 * shapes and the link from a collider to its body.
 */
#include <gtest/gtest.h>

#include "platform/core/CollisionLayers.h"
#include "PhysicsTestWorld.h"

namespace mh::test {
namespace {

using Names = std::vector<std::string>;

class Overlap : public PhysicsTest {};

TEST_F(Overlap, ACircleFindsEveryColliderItTouchesInCreationOrder) {
  box("Far", {5, 0});
  circle("C", {0.4f, 0});
  box("A", {-0.4f, 0});
  GameObject& two = object("Two", {0, 0.3f});
  two.addComponent<CircleCollider2D>().radius = 0.2f;
  two.addComponent<BoxCollider2D>().size = {0.2f, 0.2f};
  auto& trigger = box("Trigger", {0, -0.5f});
  trigger.isTrigger = true;

  const auto found = physics().overlapCircle({0, 0}, 0.5f);
  EXPECT_EQ(names(found), (Names{"C", "A", "Two", "Two", "Trigger"}));
  ASSERT_EQ(found.size(), 5u);
  EXPECT_NE(found[2], found[3]) << "both colliders of one object, in component order";
  EXPECT_EQ(dynamic_cast<CircleCollider2D*>(found[2]), two.getComponent<CircleCollider2D>());
}

TEST_F(Overlap, LayerMasksPickTheLayersAndIgnoreRaycastIsLeftOutByDefault) {
  const int interactable = CollisionLayers::nameToLayer("InteractableObject");
  const int ignore = CollisionLayers::nameToLayer("Ignore Raycast");
  box("Plain", {0, 0});
  box("Item", {0, 0}, {1, 1}, interactable);
  box("Hidden", {0, 0}, {1, 1}, ignore);

  struct Case {
    LayerMask mask;
    Names expected;
  };
  // The three boxes lie on top of one another, so only the mask can decide the result. Masks
  // combine with a bitwise or, and a mask of 0 selects nothing.
  const Case cases[] = {
      {kDefaultRaycastLayers, {"Plain", "Item"}},
      {kAllLayers, {"Plain", "Item", "Hidden"}},
      {CollisionLayers::maskOf("InteractableObject"), {"Item"}},
      {CollisionLayers::maskOf("Default") | CollisionLayers::maskOf("Ignore Raycast"), {"Plain", "Hidden"}},
      {0, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names(physics().overlapCircle({0, 0}, 0.1f, c.mask)), c.expected) << "mask " << c.mask;
    EXPECT_EQ(names(physics().overlapPoint({0, 0}, c.mask)), c.expected) << "mask " << c.mask;
  }
}

// No step runs between the layer change and the queries, so a layer cached until the next step
// would fail here.
TEST_F(Overlap, ALayerChangeCountsAtOnce) {
  auto& b = box("B", {0, 0});
  b.gameObject().setLayer(CollisionLayers::nameToLayer("Ground"));
  EXPECT_EQ(names(physics().overlapPoint({0, 0}, CollisionLayers::maskOf("Ground"))), (Names{"B"}));
  EXPECT_TRUE(physics().overlapPoint({0, 0}, CollisionLayers::maskOf("Default")).empty());
}

TEST_F(Overlap, DisabledCollidersAndInactiveObjectsAreNotFoundUntilTheyComeBack) {
  auto& disabled = box("Disabled", {0, 0});
  auto& inactive = box("Inactive", {0, 0});
  GameObject& parent = object("Parent", {0, 0});
  GameObject& child = world.createObject("Child", &parent.transform());
  child.addComponent<BoxCollider2D>();
  box("Shown", {0, 0});

  disabled.setEnabled(false);
  inactive.gameObject().setActive(false);
  // The child is never switched off itself; it has to vanish because its parent is inactive.
  parent.setActive(false);
  EXPECT_EQ(names(physics().overlapPoint({0, 0})), (Names{"Shown"}));

  disabled.setEnabled(true);
  inactive.gameObject().setActive(true);
  parent.setActive(true);
  // Coming back does not move a collider to the end: "Shown" was found throughout, yet is still
  // listed last because it was created last.
  EXPECT_EQ(names(physics().overlapPoint({0, 0})), (Names{"Disabled", "Inactive", "Child", "Shown"}));
}

// Destruction is deferred: destroy only marks the object, and world.frame carries it out. The
// final count confirms that the physics world has dropped its entry too, not merely hidden it from
// queries.
TEST_F(Overlap, ADestroyedColliderLeavesTheWorldAtTheEndOfTheFrame) {
  auto& b = box("B", {0, 0});
  world.destroy(b.gameObject());
  EXPECT_EQ(physics().overlapPoint({0, 0}).size(), 1u) << "still there until the frame ends";
  world.frame(1.0f / 60);
  EXPECT_TRUE(physics().overlapPoint({0, 0}).empty());
  EXPECT_EQ(physics().colliderCount(), 0u);
}

// Shapes follow position, rotation about z and scale, also through a parent.
struct ShapeCase {
  const char* name;
  Vec2 parentScale;
  float parentAngle;
  Vec2 scale;
  float angle;
  Vec2 offset;
  Vec2 inside;
  Vec2 outside;
};

// Each row places one box under a parent at (10, 0) and probes a point just inside and one
// outside. For "mirrored", scale -2 turns offset 1 into -2, so the box is centred at x = 8 and
// spans 7 to 9, which holds 8.1. For "turned 45", the corner reaches 10.707 along the axis, so
// 10.69 is inside, while (10.45, 0.45) now lies beyond a slanted edge.
TEST_F(Overlap, ShapesFollowTheWorldTransformWithScaleAndRotation) {
  const ShapeCase cases[] = {
      // A unit box at (10, 0).
      {"plain", {1, 1}, 0, {1, 1}, 0, {0, 0}, {10.45f, 0.45f}, {10.55f, 0}},
      {"scaled 3 x 1", {1, 1}, 0, {3, 1}, 0, {0, 0}, {11.45f, 0}, {10, 0.55f}},
      {"scaled parent", {2, 2}, 0, {1, 1}, 0, {0, 0}, {10.95f, 0.95f}, {11.05f, 0}},
      {"turned 45", {1, 1}, 0, {1, 1}, 45, {0, 0}, {10.69f, 0}, {10.45f, 0.45f}},
      {"stretched then turned 90", {1, 1}, 0, {3, 1}, 90, {0, 0}, {10, 1.45f}, {11.45f, 0}},
      {"turned parent", {1, 1}, 90, {3, 1}, 0, {0, 0}, {10, 1.45f}, {11.45f, 0}},
      {"offset", {1, 1}, 0, {1, 1}, 0, {2, 0}, {12.4f, 0}, {10, 0}},
      {"offset scaled", {1, 1}, 0, {2, 2}, 0, {1, 0}, {12.9f, 0}, {10, 0}},
      {"mirrored", {1, 1}, 0, {-2, 1}, 0, {1, 0}, {8.1f, 0}, {11, 0}},
  };
  for (const ShapeCase& c : cases) {
    // A fresh world per row keeps the boxes of earlier rows out of the counts.
    World caseWorld;
    GameObject& parent = caseWorld.createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale(Vec3(c.parentScale, 1));
    parent.transform().setLocalEulerAngles({0, 0, c.parentAngle});
    GameObject& o = caseWorld.createObject("Box", &parent.transform());
    o.transform().setLocalScale(Vec3(c.scale, 1));
    o.transform().setLocalEulerAngles({0, 0, c.angle});
    o.addComponent<BoxCollider2D>().offset = c.offset;
    EXPECT_EQ(caseWorld.physics().overlapPoint(c.inside).size(), 1u) << c.name;
    EXPECT_TRUE(caseWorld.physics().overlapPoint(c.outside).empty()) << c.name;
  }
}

TEST_F(Overlap, ACircleUnderUnevenScaleTakesTheLargerScale) {
  auto& c = circle("C", {0, 0}, 0.5f);
  c.transform().setLocalScale({1, 3, 1});
  EXPECT_EQ(physics().overlapPoint({1.45f, 0}).size(), 1u);
  EXPECT_TRUE(physics().overlapPoint({1.55f, 0}).empty());
}

TEST_F(Overlap, MovingAndResizingIsSeenByTheNextQuery) {
  auto& b = box("B", {0, 0});
  EXPECT_EQ(physics().overlapPoint({0, 0}).size(), 1u);
  // Moving the transform needs no step or sync before the next query, unlike the size and offset
  // edits below.
  b.transform().setPosition({5, 0, 0});
  EXPECT_TRUE(physics().overlapPoint({0, 0}).empty());
  EXPECT_EQ(physics().overlapPoint({5, 0}).size(), 1u);
  // Shape edits are taken at the next step, or at once on request.
  b.size = {4, 1};
  physics().syncTransforms();
  // Width 4 around x = 5 reaches from 3 to 7, so 6.9 is found only once the new size has been
  // taken.
  EXPECT_EQ(physics().overlapPoint({6.9f, 0}).size(), 1u);
  b.offset = {-10, 0};
  physics().step(0.02f);
  EXPECT_EQ(physics().overlapPoint({-5, 0}).size(), 1u);
  // The offset of -10 moved the shape's centre from 5 to -5, so the old place must be empty, not
  // just the new one filled.
  EXPECT_TRUE(physics().overlapPoint({5, 0}).empty());
}

// Static colliders share a few bodies of Box2D's; hundreds of them coming, moving and going, in
// any order, leave every query finding exactly what is there.
TEST_F(Overlap, ManyStaticCollidersComeMoveAndGoIndependently) {
  // Unit boxes stand 2 apart, so a small circle at one home position cannot touch a neighbour.
  constexpr int kCount = 300;
  std::vector<BoxCollider2D*> boxes;
  for (int i = 0; i < kCount; ++i) boxes.push_back(&box("B" + std::to_string(i), {static_cast<float>(i) * 2, 0}));
  step();
  // The boxes fall into three groups by i % 3: 0 is disabled, 1 moves up by 5, and 2 stays as the
  // undisturbed control. Removals and moves are therefore interleaved with colliders that must not
  // change.
  for (int i = 0; i < kCount; i += 3) boxes[static_cast<size_t>(i)]->setEnabled(false);
  for (int i = 1; i < kCount; i += 3) boxes[static_cast<size_t>(i)]->transform().setPosition({static_cast<float>(i) * 2, 5, 0});
  // Late boxes go at odd x values, in the gaps between homes, so they add colliders without
  // altering what the home probes should find. The last is at 59 * 2 + 1 = 119.
  for (int i = 0; i < 60; ++i) box("Late" + std::to_string(i), {static_cast<float>(i) * 2 + 1, 0});
  step();
  for (int i = 0; i < kCount; ++i) {
    const Vec2 home{static_cast<float>(i) * 2, 0};
    const Names expected = i % 3 == 2 ? Names{"B" + std::to_string(i)} : Names{};
    EXPECT_EQ(names(physics().overlapCircle(home, 0.1f)), expected) << i;
    EXPECT_EQ(physics().overlapCircle(home + Vec2(0, 5), 0.1f).size(), i % 3 == 1 ? 1u : 0u) << i;
  }
  EXPECT_EQ(names(physics().overlapCircle({119, 0}, 0.1f)), Names{"Late59"});
  // Re-enabling must bring the shapes back even though others were added in the meantime, and the
  // query follows without a step.
  for (int i = 0; i < kCount; i += 3) boxes[static_cast<size_t>(i)]->setEnabled(true);
  EXPECT_EQ(names(physics().overlapCircle({0, 0}, 0.1f)), Names{"B0"});
}

// The exact circle test against boxes, circles and turned polygons, at and near their edges.
TEST_F(Overlap, CirclesMeetShapesExactlyNearCornersAndEdges) {
  box("Box", {0, 0});  // corners at (±0.5, ±0.5)
  circle("Round", {5, 0}, 0.5f);
  auto& turned = object("Turned", {10, 0});
  turned.transform().setLocalEulerAngles({0, 0, 45});
  turned.addComponent<BoxCollider2D>();  // corners at 10 ± 0.7071 on the axes
  struct Probe {
    Vec2 center;
    float radius;
    bool touches;
  };
  // Radii bracket the true gap from both sides: 0.8 - 0.5 = 0.3 above the edge, 1.2 - 0.5 = 0.7
  // between centre and round shape, and 10.8 - 10.7071 = 0.0929 to the turned corner. A radius of
  // 0 acts as a point test.
  const Probe probes[] = {
      {{0.9f, 0.9f}, 0.56f, false}, {{0.9f, 0.9f}, 0.575f, true},  // past a corner: 0.5657 away
      {{0.0f, 0.8f}, 0.29f, false}, {{0.0f, 0.8f}, 0.31f, true},   // above an edge
      {{0.2f, 0.1f}, 0.0f, true},                                   // a point inside
      {{5.0f, 1.2f}, 0.69f, false}, {{5.0f, 1.2f}, 0.71f, true},    // circle to circle
      {{10.8f, 0.0f}, 0.08f, false}, {{10.8f, 0.0f}, 0.1f, true},   // the turned box's corner
      {{10.3f, 0.3f}, 0.0f, true},                                  // inside it
      {{10.4f, 0.4f}, 0.06f, false}, {{10.4f, 0.4f}, 0.07f, true},  // its edge: 0.0657 away
  };
  for (const Probe& p : probes)
    EXPECT_EQ(physics().overlapCircle(p.center, p.radius).size(), p.touches ? 1u : 0u)
        << p.center.x << "," << p.center.y << " r " << p.radius;
}

TEST_F(Overlap, CirclesTouchExactlyAtTheirEdgesWithoutPolygonSkin) {
  box("B", {0, 0});  // edges at ±0.5
  // The gap is exactly 0.5. Box2D keeps a thin skin around polygons, which would let a radius of
  // 0.499 touch if it were counted.
  EXPECT_EQ(physics().overlapCircle({1.0f, 0}, 0.499f).size(), 0u) << "Box2D's polygon skin must not count";
  EXPECT_EQ(physics().overlapCircle({1.0f, 0}, 0.501f).size(), 1u);
  EXPECT_EQ(physics().overlapCircle({0, 0}, 0.0f).size(), 1u) << "a point inside";
}

TEST_F(Overlap, AConcavePolygonIsHitInItsArmsButNotInItsNotch) {
  // An L: the notch is the top right quarter.
  auto& poly = object("L", {0, 0}).addComponent<PolygonCollider2D>();
  // The reflex corner is at (1, 1). The probe at (1.05, 1.05) sits just past it and would be hit
  // if the shape were replaced by its convex hull.
  poly.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  struct Probe {
    Vec2 point;
    bool inside;
  };
  const Probe probes[] = {{{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true},
                          {{1.5f, 1.5f}, false}, {{1.05f, 1.05f}, false}, {{2.5f, 0.5f}, false}};
  for (const Probe& p : probes)
    EXPECT_EQ(physics().overlapPoint(p.point).size(), p.inside ? 1u : 0u) << p.point.x << "," << p.point.y;
  // Both arms are 0.6 away from (1.6, 1.6), so 0.3 misses them. At 0.7 the circle reaches both,
  // yet the collider must be listed once.
  EXPECT_TRUE(physics().overlapCircle({1.6f, 1.6f}, 0.3f).empty());
  EXPECT_EQ(physics().overlapCircle({1.6f, 1.6f}, 0.7f).size(), 1u) << "one collider, however many pieces";
}

// Points on one line, or a box of zero width, enclose nothing, so the collider exists without a
// shape. The state is not final: giving the box a real size and syncing makes it findable.
TEST_F(Overlap, ADegeneratePolygonHasNoShapeAndDoesNotCrash) {
  auto& poly = object("Line", {0, 0}).addComponent<PolygonCollider2D>();
  poly.points = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_TRUE(physics().overlapCircle({1, 0}, 0.5f).empty());
  auto& flat = box("Flat", {3, 0}, {0, 1});
  EXPECT_TRUE(physics().overlapCircle({3, 0}, 0.5f).empty());
  flat.size = {1, 1};
  physics().syncTransforms();
  EXPECT_EQ(physics().overlapCircle({3, 0}, 0.5f).size(), 1u);
}

TEST_F(Overlap, BoundsAreTheWorldBoxAroundTheShape) {
  auto& b = box("B", {2, 1}, {2, 1});
  b.transform().setLocalEulerAngles({0, 0, 90});
  // Bounds are axis-aligned in world space, so a 2 x 1 box turned by 90 degrees reports a size of
  // 1 x 2 around the same centre.
  const Bounds bb = b.bounds();
  EXPECT_NEAR(bb.center.x, 2, 1e-5);
  EXPECT_NEAR(bb.center.y, 1, 1e-5);
  EXPECT_NEAR(bb.size.x, 1, 1e-5);
  EXPECT_NEAR(bb.size.y, 2, 1e-5);

  auto& c = circle("C", {-1, 0}, 0.5f);
  c.offset = {1, 0};
  c.transform().setLocalScale({2, 2, 1});
  // Scale acts on offset and radius alike: the centre is -1 + 1 * 2 = 1 and the radius 0.5 * 2 =
  // 1, so the box spans x from 0 to 2 and contains 1.9.
  const Bounds cb = c.bounds();
  EXPECT_NEAR(cb.center.x, 1, 1e-5);
  EXPECT_NEAR(cb.size.x, 2, 1e-5);
  EXPECT_TRUE(cb.contains({1.9f, 0}));
}

TEST_F(Overlap, TheAttachedBodyIsTheNearestLiveOneAbove) {
  GameObject& parent = object("Parent", {0, 0});
  auto& body = parent.addComponent<Rigidbody2D>();
  GameObject& child = world.createObject("Child", &parent.transform());
  auto& c = child.addComponent<CircleCollider2D>();
  EXPECT_EQ(c.attachedRigidbody(), &body);
  // Disabling the body detaches the collider from it at once, but the collider keeps its shape and
  // still answers point tests.
  body.setEnabled(false);
  EXPECT_EQ(c.attachedRigidbody(), nullptr);
  EXPECT_TRUE(c.overlapPoint({0.2f, 0}));
  EXPECT_FALSE(c.overlapPoint({0.7f, 0}));
}

}  // namespace
}  // namespace mh::test
