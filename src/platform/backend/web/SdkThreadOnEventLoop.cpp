// The ads SDK's "thread" in a page built without threads: its tasks run on the browser's event
// loop between animation frames, at the time they fall due, which is where a browser's own ads
// script would answer too. The game sees the same thing as with a thread: events that arrive
// outside its frame and wait in the inbox for the next one.
#include <emscripten.h>

#include <set>

#include "platform/ads/SdkThread.h"

namespace mh {
namespace {

// The SDKs alive now: a timer that fires after its SDK has gone finds it missing and does nothing.
std::set<const SdkThread*>& living() {
  static std::set<const SdkThread*> sdks;
  return sdks;
}

}  // namespace

SdkThread::SdkThread() { living().insert(this); }

SdkThread::~SdkThread() {
  living().erase(this);
  const std::lock_guard lock(mutex_);
  stopping_ = true;
  tasks_.clear();
}

void SdkThread::post(std::function<void()> task, Clock::duration delay) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.emplace(std::make_pair(Clock::now() + delay, nextSequence_++), std::move(task));
  }
  const double milliseconds = std::chrono::duration<double, std::milli>(delay).count();
  emscripten_async_call(
      [](void* sdk) {
        if (living().count(static_cast<SdkThread*>(sdk))) static_cast<SdkThread*>(sdk)->run();
      },
      this, static_cast<int>(milliseconds + 0.5));
}

void SdkThread::waitIdle() { run(); }

std::size_t SdkThread::pending() const {
  const std::lock_guard lock(mutex_);
  return tasks_.size() + (running_ ? 1 : 0);
}

// Runs the tasks that are due now, in order; a task may post more.
void SdkThread::run() {
  const Clock::time_point now = Clock::now();
  std::unique_lock lock(mutex_);
  while (!stopping_ && !running_ && !tasks_.empty() && tasks_.begin()->first.first <= now) {
    std::function<void()> task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
    running_ = true;
    lock.unlock();
    task();
    lock.lock();
    running_ = false;
  }
}

}  // namespace mh
