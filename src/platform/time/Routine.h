#pragma once
// Timed routines as C++20 coroutines. A routine runs at once up to its first wait, then resumes
// on the frame where its wait is over:
//
//   Routine Door::swing() {
//     co_await wait(0.5f);
//     open();
//     co_await nextFrame();
//   }
//   ... startRoutine(swing());
#include "platform/core/Coroutine.h"
#include <exception>
#include <utility>

namespace mh {

class Routine {
 public:
  struct promise_type {
    double wakeTime = 0;       // resume once the clock reaches it
    bool waitFrame = false;    // resume on the next frame, whatever the time
    long suspendFrame = 0;     // frame in which it last waited
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  promise_type& promise() const { return handle_.promise(); }
  void resume() {
    if (!done()) handle_.resume();
  }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. The waiting time counts from the frame the routine is in.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return WaitSeconds{seconds}; }
inline NextFrame nextFrame() { return NextFrame{}; }

}  // namespace mh
