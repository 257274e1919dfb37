/*
 * Tests the registered 3D boxes pair by pair each step and passes the overlapping pairs on, to be
 * compared with the previous step's set for the enter, stay and exit calls.
 */
#include "platform/physics/TriggerBoxes3D.h"

#include <algorithm>

#include "platform/physics/Rigidbody3D.h"

namespace mh {

namespace {

// Climbs from the collider's own object through its parents, so the nearest live body wins and a
// disabled one is passed over; null when there is none.
const Rigidbody3D* liveBodyOf(const Collider3D& collider) {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    for (const Rigidbody3D* body : t->gameObject().getComponents<Rigidbody3D>())
      if (body->isActiveAndEnabled()) return body;
  return nullptr;
}

}  // namespace

void TriggerBoxes3D::add(Collider3D& collider) {
  if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
}

void TriggerBoxes3D::remove(Collider3D& collider) {
  const auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  pairs_.forget(collider);
}

void TriggerBoxes3D::step() {
  struct Entry {
    Collider3D* collider;
    WorldBox3 box;
    const Rigidbody3D* body;
  };
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  // Boxes and bodies are read once here, and trigger hooks run only from update() below, after the
  // pair loops are done.
  for (Collider3D* c : colliders_) entries.push_back({c, c->worldBox(), liveBodyOf(*c)});
  std::vector<TriggerPairs<Collider3D>::Pair> touching;
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j) {
      const Entry& a = entries[i];
      const Entry& b = entries[j];
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!a.body && !b.body) continue;
      // Both being null was ruled out above, so equal pointers mean one shared body.
      if (a.body == b.body) continue;  // two boxes of one body do not meet each other
      if (a.box.overlaps(b.box)) touching.push_back(TriggerPairs<Collider3D>::pairOf(*a.collider, *b.collider));
    }
  pairs_.update(std::move(touching));
}

}  // namespace mh
