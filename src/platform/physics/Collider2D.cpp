/*
 * Computes a 2D collider's world box, finds the body it moves with and ties its registration with
 * the physics world to being enabled. The box comes from the current fields and transform, while
 * the point test goes through the physics world and is false without a record there.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/World.h"

namespace mh {

namespace {

Vec2 toWorld(const Mat4& m, Vec2 p) { return Vec2(m * Vec4(p, 0.0f, 1.0f)); }

// Measures the transformed x and y axes, so a scale of 2 by 3 gives 3 at any rotation about z.
float largestAxisScale(const Mat4& m) {
  return std::max(std::hypot(m[0][0], m[0][1]), std::hypot(m[1][0], m[1][1]));
}

}  // namespace

Bounds Collider2D::bounds() const {
  const Mat4& world = transform().localToWorld();
  Vec2 lo(INFINITY), hi(-INFINITY);
  auto include = [&](Vec2 p, float grow) {
    lo = glm::min(lo, p - Vec2(grow));
    hi = glm::max(hi, p + Vec2(grow));
  };
  for (const ColliderPiece& piece : pieces()) {
    if (piece.isCircle) {
      include(toWorld(world, piece.center), std::abs(piece.radius) * largestAxisScale(world));
    } else {
      for (Vec2 p : piece.points) include(toWorld(world, p), 0.0f);
    }
  }
  const Vec3 position = transform().position();
  // Without any points lo is still infinite, so an empty shape gets a box of size zero at the
  // object's position.
  if (lo.x > hi.x) return Bounds{position, Vec3(0)};
  return Bounds{Vec3((lo + hi) * 0.5f, position.z), Vec3(hi - lo, 0.0f)};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The nearest body wins, but disabled or inactive ones are passed over in favour of one further
  // up.
  for (Transform* t = &transform(); t; t = t->parent())
    for (Rigidbody2D* body : t->gameObject().getComponents<Rigidbody2D>())
      if (body->isActiveAndEnabled()) return body;
  return nullptr;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  if (!record_) return false;
  return world().physics().colliderContains(*this, worldPoint);
}

void Collider2D::awake() { sequence_ = nextColliderSequence(); }

void Collider2D::onEnable() { world().physics().addCollider(*this); }

void Collider2D::onDisable() { world().physics().removeCollider(*this); }

}  // namespace mh
