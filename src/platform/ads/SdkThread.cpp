/*
 * Runs posted tasks one at a time from a map ordered by due time and posting number. The loop in
 * run sleeps until the earliest task is due or a post wakes it, and signals idle_ whenever
 * waitIdle should look again. One mutex guards the map and the flags; it is released while a task
 * runs, so a task may itself call post.
 */
#include "platform/ads/SdkThread.h"

namespace mh {

SdkThread::SdkThread() : thread_([this] { run(); }) {}

SdkThread::~SdkThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void SdkThread::post(std::function<void()> task, Clock::duration delay) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.emplace(std::make_pair(Clock::now() + delay, nextSequence_++), std::move(task));
  }
  wake_.notify_all();
}

void SdkThread::waitIdle() {
  const Clock::time_point asked = Clock::now();
  std::unique_lock lock(mutex_);
  // Must not be called from a task: running_ stays true until that task returns, so the wait would
  // not end.
  idle_.wait(lock, [&] { return stopping_ || (!running_ && (tasks_.empty() || tasks_.begin()->first.first > asked)); });
}

std::size_t SdkThread::pending() const {
  const std::lock_guard lock(mutex_);
  return tasks_.size() + (running_ ? 1 : 0);
}

void SdkThread::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    const auto first = tasks_.begin();
    // A copy: wait_until reads its deadline again after waking, and by then the task may be gone.
    const Clock::time_point due = first->first.first;
    if (due > Clock::now()) {
      idle_.notify_all();
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    running_ = true;
    lock.unlock();
    task();
    lock.lock();
    running_ = false;
    idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace mh
