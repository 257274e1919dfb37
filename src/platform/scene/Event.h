#pragma once
// A multicast event whose handlers are methods of components: called in subscription order,
// nothing happens when no one listens. Unsubscribing removes the most recent entry of that same
// component and method. A raise calls the handlers subscribed when it began; a handler whose
// component has been destroyed since is skipped.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class... Args>
class Event {
 public:
  template <class C>
  void subscribe(C& owner, void (C::*method)(Args...)) {
    entries_.push_back({owner.weak_from_this(), &owner, keyOf(method),
                        [&owner, method](Args... args) { (owner.*method)(args...); }});
  }

  template <class C>
  void unsubscribe(C& owner, void (C::*method)(Args...)) {
    const Key key = keyOf(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (it->ownerKey == &owner && it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
  }

  // Plain functions (tests, tools); they cannot be unsubscribed one by one.
  void subscribe(std::function<void(Args...)> handler) {
    entries_.push_back({{}, nullptr, {}, std::move(handler)});
  }

  void raise(Args... args) const {
    if (entries_.empty()) return;
    const auto snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (e.ownerKey && e.owner.expired()) continue;
      e.call(args...);
    }
  }

  bool hasSubscribers() const { return !entries_.empty(); }
  size_t subscriberCount() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  struct Key {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const Key&) const = default;
  };
  template <class M>
  static Key keyOf(M method) {
    static_assert(sizeof(M) <= 2 * sizeof(void*));
    Key k{typeid(M), {}};
    std::memcpy(k.bytes.data(), &method, sizeof(M));
    return k;
  }
  struct Entry {
    std::weak_ptr<Component> owner;
    const Component* ownerKey;
    Key key;
    std::function<void(Args...)> call;
  };
  std::vector<Entry> entries_;
};

}  // namespace mh
