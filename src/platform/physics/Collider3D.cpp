/*
 * Draws a creation number on waking and keeps the collider registered with the physics world from
 * enabling to disabling.
 */
#include "platform/physics/Collider3D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace mh {

void Collider3D::awake() { sequence_ = nextColliderSequence(); }

void Collider3D::onEnable() { world().physics().addCollider3D(*this); }

void Collider3D::onDisable() { world().physics().removeCollider3D(*this); }

}  // namespace mh
