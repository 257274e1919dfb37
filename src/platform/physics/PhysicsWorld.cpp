#include "platform/physics/PhysicsWorld.h"

namespace mh {

struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float) {}
std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2, float, LayerMask) { return {}; }
std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2, LayerMask) { return {}; }
std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2, Vec2, float, LayerMask) { return {}; }

}  // namespace mh
