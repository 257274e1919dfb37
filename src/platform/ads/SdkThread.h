#pragma once
// The thread an ads SDK of our own raises its events on: tasks run one at a time, in the order
// they fall due (equal times in the order they were posted). Stopping drops what has not run.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace mh {

class SdkThread {
 public:
  using Clock = std::chrono::steady_clock;

  SdkThread();
  // Drops the tasks that have not run and joins the thread.
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Any thread: runs `task` on the SDK thread once `delay` of real time has passed.
  void post(std::function<void()> task, Clock::duration delay = Clock::duration::zero());
  // Blocks until every task that is due by now has run (tasks posted with a delay that has not
  // passed yet are not waited for).
  void waitIdle();
  // Tasks posted and not yet run.
  std::size_t pending() const;

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  // By due time, then by the order of posting.
  std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
  std::uint64_t nextSequence_ = 0;
  bool running_ = false;  // a task is running right now
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace mh
