#pragma once
// Base of the 2D colliders: a shape on its object, placed by the object's world transform
// (position, rotation about z, scale), moved by the offset. A collider takes part in physics
// while it is enabled on an active object; the object's layer decides which queries see it.
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderKey.h"
#include "platform/scene/Component.h"

namespace mh {

class PhysicsWorld;
class Rigidbody2D;
struct ColliderRecord2D;

// One convex piece of a collider in the collider's own space (offset applied): a circle or a
// convex polygon of at most eight points.
struct ColliderPiece {
  bool isCircle = false;
  Vec2 center{0, 0};
  float radius = 0;
  std::vector<Vec2> points;
};

class Collider2D : public Component {
 public:
  static constexpr const char* kTypeName = "Collider2D";

  Vec2 offset{0, 0};
  bool isTrigger = false;

  // The world box around the shape (z: the object's depth, size 0).
  Bounds bounds() const;
  // The rigid body the collider moves with (on its object or above it), or none: then static.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the shape as the physics sees it now.
  bool overlapPoint(Vec2 worldPoint) const;
  ColliderKey creationKey() const { return {gameObject().serial(), sequence_}; }

  // The shape in the collider's own space.
  virtual std::vector<ColliderPiece> pieces() const = 0;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // The shape's own values changed since the physics last built it.
  virtual bool shapeChanged() const = 0;
  virtual void rememberShape() = 0;

 private:
  friend class PhysicsWorld;
  bool geometryChanged() const { return offset != builtOffset_ || shapeChanged(); }
  // Anything of its own the physics has not taken yet, the trigger flag included.
  bool ownValuesChanged() const { return isTrigger != takenTrigger_ || geometryChanged(); }
  void rememberGeometry() {
    builtOffset_ = offset;
    rememberShape();
  }

  unsigned long sequence_ = 0;
  Vec2 builtOffset_{0, 0};
  bool takenTrigger_ = false;
  ColliderRecord2D* record_ = nullptr;  // the physics world's record while registered
};

}  // namespace mh
