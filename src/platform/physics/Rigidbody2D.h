#pragma once
// A body that moves the colliders on its object and below it. Dynamic bodies fall under gravity,
// take forces and write their motion back to the transform after each step; kinematic bodies
// follow their transform (and their velocity); static ones stay where the transform puts them.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
struct BodyRecord2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
 public:
  static constexpr const char* kTypeName = "Rigidbody2D";
  static void describe(Fields<Rigidbody2D>& f);

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  // World units per second; read back after every step.
  Vec2 velocity{0, 0};
  // Degrees per second, counter-clockwise.
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  // A body that is not simulated takes no part in physics: no motion, queries or triggers.
  bool simulated = true;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  // Kinematic or back to dynamic.
  void setKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  }
  // Pushes the body's centre with `force` (newtons) for the length of the next step.
  void addForce(Vec2 force) { pendingForce_ += force; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  Vec2 pendingForce_{0, 0};
  BodyRecord2D* record_ = nullptr;  // the physics world's record while registered
};

}  // namespace mh
