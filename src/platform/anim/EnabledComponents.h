#pragma once
// The components of one kind that are enabled right now, kept by the system that runs them:
// they join in onEnable and leave in onDisable, so the system never walks the whole scene.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class EnabledComponents {
 public:
  void add(C& c) {
    if (std::find(items_.begin(), items_.end(), &c) == items_.end()) {
      items_.push_back(&c);
      lives_.push_back(c.weak_from_this());
    }
  }
  void remove(const C& c) {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == &c) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        lives_.erase(lives_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  // Calls `run` on each live, enabled one; those that join or leave meanwhile are seen next time.
  template <class Run>
  void forEach(Run&& run) {
    const std::vector<std::weak_ptr<Component>> snapshot = lives_;
    for (const auto& weak : snapshot) {
      const std::shared_ptr<Component> c = weak.lock();
      if (c && c->isActiveAndEnabled() && !c->isMarkedForDestroy()) run(static_cast<C&>(*c));
    }
  }
  size_t size() const { return items_.size(); }

 private:
  std::vector<const C*> items_;
  std::vector<std::weak_ptr<Component>> lives_;
};

}  // namespace mh
