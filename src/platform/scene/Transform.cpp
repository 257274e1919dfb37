/*
 * Keeps a tree of transforms in which local values are the source and world matrices are a lazy
 * cache. Setters store a local value and mark the subtree dirty; localToWorld() later rebuilds
 * what is needed, parents first. World setters convert into the parent's space and go through the
 * local ones. Parent links, child lists and sibling indices describe the same tree and must change
 * together.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace mh {

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markWorldDirty();
}

void Transform::setLocalRotation(Quat q) {
  // Kept at unit length so that rounding from repeated multiplication does not build up.
  localRotation_ = glm::normalize(q);
  markWorldDirty();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markWorldDirty();
}

const Mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // x = 5, local x = 1 becomes 7, and a plain parent at x = 10 makes it 17.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

// Inverted anew on each call, not cached; it needs a non-zero scale on every axis up the chain.
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return Vec3(worldToLocal() * Vec4(world, 1.0f));
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

// Multiplied up the chain instead of taken from the matrix, so scale cannot distort it.
Quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 p) {
  // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

namespace {
// A zero divisor leaves the value as it is: 6 / 2 gives 3, 6 / 0 gives 6.
Vec3 safeDivide(Vec3 a, Vec3 b) {
  auto div = [](float x, float y) { return y == 0.0f ? x : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

void Transform::setParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->isChildOf(*this))) return;  // no cycles
  // Read before detaching, while the old parent still counts. position() also leaves the cache
  // clean, so markWorldDirty() below gets past its early return and reaches the children.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  detachFromParent();
  parent_ = newParent;
  if (parent_) {
    siblingIndex_ = parent_->children_.size();
    parent_->children_.push_back(this);
  }
  if (keepWorld) {
    if (parent_) {
      localPosition_ = parent_->inverseTransformPoint(worldPos);
      localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
      localScale_ = safeDivide(worldScale, parent_->lossyScale());
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  markWorldDirty();
  // Comes last, when links and local values are already settled.
  owner_.hierarchyChanged();
}

void Transform::detachChildren() {
  while (!children_.empty()) children_.back()->setParent(nullptr, true);
}

// Only unlinks: local values, the dirty mark and the hierarchy notice are left to the caller.
// siblingIndex_ keeps its old value, which is why siblingIndex() answers 0 for a root.
void Transform::detachFromParent() {
  if (!parent_) return;
  // The place is known, so only the siblings after it move up: taking the last child (an object
  // just put down somewhere, picked up again) costs nothing however many siblings it has.
  auto& siblings = parent_->children_;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex_));
  parent_->renumberChildrenFrom(siblingIndex_);
  parent_ = nullptr;
}

void Transform::renumberChildrenFrom(std::size_t first) {
  for (std::size_t i = first; i < children_.size(); ++i) children_[i]->siblingIndex_ = i;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const { return parent_ ? static_cast<int>(siblingIndex_) : 0; }

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const std::size_t from = siblingIndex_;
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
  // Clamped after the removal, so the index means the final place: in A B C D, moving A to 2 gives
  // B C A D, and 99 puts it last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  parent_->renumberChildrenFrom(std::min(from, static_cast<std::size_t>(index)));
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// Siblings may share a name: for "A/B", a first A without a B does not end the search, and the
// next A is tried.
Transform* Transform::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_.name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::markWorldDirty() {
  // A clean cache below a dirty one cannot exist (computing a child computes its parent first),
  // so an already dirty transform has nothing below it to mark.
  if (worldDirty_) return;
  worldDirty_ = true;
  // Reported once per change from clean to dirty; further moves are not reported until
  // localToWorld() has rebuilt the matrix.
  owner_.world().noteTransformMoved(*this);
  for (Transform* c : children_) c->markWorldDirty();
}

}  // namespace mh
