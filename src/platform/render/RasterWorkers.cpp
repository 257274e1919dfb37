/*
 * Runs raster jobs on a few threads, or on the calling thread where threads are unavailable.
 * submit queues a job under a ticket, work moves its result to finished_, and takeFinished or
 * takeAll hands the results over. The queue, results, running count and cancelled tickets are
 * shared under mutex_, which is released while a job runs.
 */
#include "platform/render/RasterWorkers.h"

#include <algorithm>
#include <utility>

#include "platform/core/Threads.h"

namespace mh {

std::size_t RasterWorkers::threadCount() {
  if (!kThreadsAvailable) return 0;
  // A few: rasterising is memory-bound past that, and the machine has other work (sound, the SDK).
  const unsigned cores = std::thread::hardware_concurrency();
  // One core is left free: 4 cores give 3 threads, 16 give 4, and an unknown count (0) gives 1.
  return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 4);
}

RasterWorkers::RasterWorkers(std::function<void()> threadEnding) : threadEnding_(std::move(threadEnding)) {}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so a worker about to wait cannot miss the wake-up. Queued jobs are
    // dropped, but join waits for running ones.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void RasterWorkers::startThreads() {
  // Threads start with the first submit. threads_ is not guarded by mutex_, so submit must not be
  // called from several threads at once.
  if (!kThreadsAvailable || !threads_.empty()) return;
  for (std::size_t i = 0; i < threadCount(); ++i)
    threads_.emplace_back([this] {
      work();
      if (threadEnding_) threadEnding_();
    });
}

std::uint64_t RasterWorkers::submit(Job job) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    queue_.push_back({ticket, std::move(job)});
  }
  startThreads();
  wake_.notify_one();
  return ticket;
}

void RasterWorkers::cancel(std::uint64_t ticket) {
  std::lock_guard lock(mutex_);
  const auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.ticket == ticket; });
  if (queued != queue_.end()) {
    queue_.erase(queued);
    return;
  }
  std::erase_if(finished_, [&](const Done& d) { return d.ticket == ticket; });
  // The job may be running and cannot be interrupted, so its ticket is noted and work discards the
  // result.
  if (running_ > 0) cancelled_.push_back(ticket);
}

void RasterWorkers::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    RasterResult result = next.job();
    lock.lock();
    --running_;
    const auto dropped = std::find(cancelled_.begin(), cancelled_.end(), next.ticket);
    if (dropped != cancelled_.end()) cancelled_.erase(dropped);
    else finished_.push_back({next.ticket, std::move(result)});
    // A ticket whose result was already taken matches no job; with nothing running, such leftovers
    // can go.
    if (running_ == 0) cancelled_.clear();
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

void RasterWorkers::runQueuedHere(std::optional<std::chrono::steady_clock::duration> budget) {
  const auto start = std::chrono::steady_clock::now();
  // The budget is checked between jobs: with 8 ms and jobs of 5 ms, two run and the loop ends at
  // 10.
  std::unique_lock lock(mutex_);
  // At least one, so the work goes on however slow a single job is.
  for (bool first = true; !queue_.empty() && (first || !budget || std::chrono::steady_clock::now() - start < *budget);
       first = false) {
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    RasterResult result = next.job();
    lock.lock();
    finished_.push_back({next.ticket, std::move(result)});
  }
}

std::vector<RasterWorkers::Done> RasterWorkers::takeFinished() {
  // Without threads the frame that asks does the work, a few milliseconds of it a frame, so a
  // room coming in spreads it over frames (the window shows the last whole one meanwhile).
  if (!kThreadsAvailable) runQueuedHere(std::chrono::milliseconds(8));
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

std::vector<RasterWorkers::Done> RasterWorkers::takeAll() {
  if (!kThreadsAvailable) runQueuedHere(std::nullopt);
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since a job taken from it may still be running.
  idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
  return std::exchange(finished_, {});
}

std::size_t RasterWorkers::pending() const {
  std::lock_guard lock(mutex_);
  // A cancelled job still counts until it returns; finished results do not.
  return queue_.size() + running_;
}

}  // namespace mh
