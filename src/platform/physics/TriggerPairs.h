#pragma once
// The trigger contacts of one kind of collider (2D or 3D): which pairs touch, and the enter,
// stay and exit calls that follow when the touching set changes. Pairs are kept and called in
// creation order, so headless runs repeat exactly.
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/physics/ColliderKey.h"
#include "platform/scene/Component.h"

namespace mh {

enum class TriggerPhase { Enter, Stay, Exit };

inline void callTriggerHook(Component& c, TriggerPhase phase, Collider2D& other) {
  switch (phase) {
    case TriggerPhase::Enter: c.onTriggerEnter2D(other); break;
    case TriggerPhase::Stay: c.onTriggerStay2D(other); break;
    case TriggerPhase::Exit: c.onTriggerExit2D(other); break;
  }
}

inline void callTriggerHook(Component& c, TriggerPhase phase, Collider3D& other) {
  switch (phase) {
    case TriggerPhase::Enter: c.onTriggerEnter3D(other); break;
    case TriggerPhase::Stay: c.onTriggerStay3D(other); break;
    case TriggerPhase::Exit: c.onTriggerExit3D(other); break;
  }
}

// Every live component of the collider's object hears about `other`.
template <class C>
void sendTriggerToObject(C& collider, TriggerPhase phase, C& other) {
  const auto components = collider.gameObject().components();  // a hook may add or remove some
  for (const auto& c : components)
    if (c->isActiveAndEnabled()) callTriggerHook(*c, phase, other);
}

template <class C>
class TriggerPairs {
 public:
  struct Pair {
    ColliderKey firstKey, secondKey;
    std::weak_ptr<Component> first, second;
    bool operator<(const Pair& o) const { return std::tie(firstKey, secondKey) < std::tie(o.firstKey, o.secondKey); }
    bool operator==(const Pair& o) const { return firstKey == o.firstKey && secondKey == o.secondKey; }
  };

  // The pair of two colliders, the earlier created one first.
  static Pair pairOf(C& a, C& b) {
    C* first = &a;
    C* second = &b;
    if (second->creationKey() < first->creationKey()) std::swap(first, second);
    return {first->creationKey(), second->creationKey(), first->weak_from_this(), second->weak_from_this()};
  }

  // Takes the pairs touching after this step and sends enter (new pairs), stay (pairs that go
  // on) and exit (pairs that ended), in pair order.
  void update(std::vector<Pair> now) {
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    std::vector<std::pair<TriggerPhase, Pair>> calls;
    calls.reserve(now.size() + touching_.size());
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < now.size()) {
      if (j == now.size() || (i < touching_.size() && touching_[i] < now[j])) {
        calls.emplace_back(TriggerPhase::Exit, touching_[i++]);
      } else if (i == touching_.size() || now[j] < touching_[i]) {
        calls.emplace_back(TriggerPhase::Enter, now[j++]);
      } else {
        calls.emplace_back(TriggerPhase::Stay, now[j++]);
        ++i;
      }
    }
    touching_ = std::move(now);
    for (const auto& [phase, pair] : calls) send(phase, pair);
  }

  // The collider leaves (disabled or destroyed): every pair it is part of ends now.
  void forget(const C& collider) {
    const ColliderKey key = collider.creationKey();
    std::vector<Pair> ended;
    std::erase_if(touching_, [&](const Pair& p) {
      if (p.firstKey != key && p.secondKey != key) return false;
      ended.push_back(p);
      return true;
    });
    for (const Pair& p : ended) send(TriggerPhase::Exit, p);
  }

  bool isTouching(const Pair& pair) const { return std::binary_search(touching_.begin(), touching_.end(), pair); }
  size_t touchingCount() const { return touching_.size(); }

 private:
  void send(TriggerPhase phase, const Pair& pair) const {
    // Held for the length of the calls, so neither collider can go away under them.
    const std::shared_ptr<Component> first = pair.first.lock();
    const std::shared_ptr<Component> second = pair.second.lock();
    if (!first || !second) return;
    C& a = static_cast<C&>(*first);
    C& b = static_cast<C&>(*second);
    // A pair that ended while earlier calls ran has had its exit already.
    auto ended = [&] { return phase != TriggerPhase::Exit && !isTouching(pair); };
    if (ended()) return;
    sendTriggerToObject(a, phase, b);
    if (ended()) return;
    sendTriggerToObject(b, phase, a);
  }

  std::vector<Pair> touching_;  // sorted
};

}  // namespace mh
