#pragma once
// A non-owning reference to a scene object or component that reads as empty once the target is
// destroyed, so a component holding a reference can never reach freed memory.
#include <memory>

namespace mh {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U>
  Ref(const Ref<U>& other) : target_(other.weak()) {}

  T* get() const { return target_.expired() ? nullptr : target_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { target_.reset(); }

  const std::weak_ptr<T>& weak() const { return target_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace mh
