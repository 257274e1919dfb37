/*
 * Lists the body's described fields and keeps it registered with the world's physics only between
 * being enabled and disabled.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void Rigidbody2D::describe(Fields<Rigidbody2D>& f) {
  f.field("bodyType", &Rigidbody2D::bodyType);
  f.field("velocity", &Rigidbody2D::velocity);
  f.field("angularVelocity", &Rigidbody2D::angularVelocity);
  f.field("mass", &Rigidbody2D::mass);
  f.field("gravityScale", &Rigidbody2D::gravityScale);
  f.field("drag", &Rigidbody2D::drag);
  f.field("angularDrag", &Rigidbody2D::angularDrag);
  f.field("freezeRotation", &Rigidbody2D::freezeRotation);
  f.field("simulated", &Rigidbody2D::simulated);
}

void Rigidbody2D::onEnable() { world().physics().addBody(*this); }

void Rigidbody2D::onDisable() {
  // Force gathered but not yet spent by a step is dropped, so it cannot push the body once it is
  // enabled again.
  pendingForce_ = Vec2(0);
  world().physics().removeBody(*this);
}

}  // namespace mh
