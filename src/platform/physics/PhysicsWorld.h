#pragma once
// The 2D physics of the running scene and its queries, and the small 3D trigger-box test. Box2D
// stays behind this header.
//
// Colliders and rigid bodies register themselves while they are live (enabled on an active
// object). Before every query and step the world brings each collider in line with its
// transform; only colliders whose world matrix or shape values changed are touched.
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/CollisionLayers.h"
#include "platform/core/Math.h"
#include "platform/scene/WorldService.h"

namespace mh {

class Collider2D;
class World;
class Collider3D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  float distance = 0;
};

class PhysicsWorld final : public WorldService {
 public:
  // Rays of unlimited length are cut here (world units); the game's scenes are far smaller.
  static constexpr float kLongestRay = 1.0e6f;

  // `owner` tells which transforms moved between steps; without one every query looks at every
  // collider.
  explicit PhysicsWorld(World* owner = nullptr);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step: bring bodies in line with their transforms, step, write dynamic bodies back,
  // then send trigger enter/stay/exit (2D, then 3D).
  void step(float dt);
  // Steps at each of the frame's fixed steps.
  void onFrame(World& world, FramePhase phase, float dt) override;

  // Every enabled collider of an active object on the asked layers overlapping the circle, in
  // creation order. Triggers are included.
  std::vector<Collider2D*> overlapCircle(Vec2 center, float radius, LayerMask mask = kDefaultRaycastLayers);
  std::vector<Collider2D*> overlapPoint(Vec2 point, LayerMask mask = kDefaultRaycastLayers);
  // Every hit along the ray, nearest first, one per collider; a collider containing the origin
  // is hit at distance 0; equal distances keep creation order. The direction need not be
  // normalised; a zero direction finds the colliders at the origin.
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = kDefaultRaycastLayers);

  // Queries and steps follow moved transforms by themselves. Edits of a collider's own shape
  // (size, radius, points, offset, trigger flag) are taken at the next step, or at once by this.
  void syncTransforms();

  Vec2 gravity{0.0f, -9.81f};

  // --- called by the colliders and bodies as they come and go ---
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void addCollider3D(Collider3D& collider);
  void removeCollider3D(Collider3D& collider);
  // Whether the registered collider's shape contains the point.
  bool colliderContains(const Collider2D& collider, Vec2 point);

  std::size_t colliderCount() const;
  std::size_t bodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mh
