#pragma once
// The 2D physics of the running scene and its queries. Box2D stays behind this header.
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/CollisionLayers.h"

namespace mh {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  float distance = 0;
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step: bring bodies in line with their transforms, step, write dynamic bodies back,
  // then send trigger enter/stay/exit.
  void step(float dt);

  // Every enabled collider of an active object on the asked layers overlapping the circle, in
  // creation order.
  std::vector<Collider2D*> overlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
  std::vector<Collider2D*> overlapPoint(Vec2 point, LayerMask mask = kAllLayers);
  // Every hit along the ray, nearest first; a collider containing the origin is hit at
  // distance 0; equal distances keep creation order.
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = kAllLayers);

  Vec2 gravity{0.0f, -9.81f};

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mh
