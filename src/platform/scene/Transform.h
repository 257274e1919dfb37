#pragma once
// Position, rotation and scale of one scene object, relative to its parent, with the world
// values derived on demand and cached until something above changes.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace mh {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return eulerDegreesFromQuat(localRotation_); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(quatFromEulerDegrees(degrees)); }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
  // World scale as the product of the scales above (exact without skew).
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(quatFromEulerDegrees(degrees)); }

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // keepWorld true keeps the world position, rotation and scale (detaching, adopting a dragged
  // object); false keeps the local values.
  void setParent(Transform* newParent, bool keepWorld = true);
  void detachChildren();
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();
  // Direct child by name, or a path of names joined with "/".
  Transform* find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class World;
  void markWorldDirty();
  void detachFromParent();
  void renumberChildrenFrom(std::size_t first);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::size_t siblingIndex_ = 0;  // this transform's place in parent_->children_
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_ = kIdentityRotation;
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
};

}  // namespace mh
