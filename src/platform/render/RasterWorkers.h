#pragma once
// Art rasterised off the frame thread: jobs go to a few worker threads and their results are
// taken back on the frame thread, which never waits for one unless it asks to (headless runs,
// whose pictures must repeat exactly). Where the build has no threads (a web page served without
// cross-origin isolation), jobs run on the thread that takes the results, a few milliseconds
// of them each time it asks.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/PixelImage.h"

namespace mh {

struct RasterResult {
  PixelImage pixels;
  bool opaque = false;  // every pixel fully covered
  std::string error;    // empty when the pixels are made
  // A job that made several pictures at once (tiles of one picture): each of them, in the order
  // asked, and nothing in `pixels`.
  std::vector<RasterResult> parts;
};

class RasterWorkers {
 public:
  using Job = std::function<RasterResult()>;
  struct Done {
    std::uint64_t ticket = 0;
    RasterResult result;
  };

  // `threadEnding` runs on each worker thread as it ends (a library's per-thread state to free).
  explicit RasterWorkers(std::function<void()> threadEnding = {});
  // Waits for the jobs running now; the queued ones are dropped.
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  // Queues a job; its result comes back under the ticket returned.
  std::uint64_t submit(Job job);
  // Drops a queued job (one already running still finishes; its result is dropped too).
  void cancel(std::uint64_t ticket);
  // The results finished so far, without waiting.
  std::vector<Done> takeFinished();
  // Waits for every queued job, then returns every result not taken yet.
  std::vector<Done> takeAll();
  // Jobs queued or running.
  std::size_t pending() const;
  // Threads the jobs run on: a few, fewer than the machine's cores; none where the build has none.
  static std::size_t threadCount();

 private:
  struct Queued {
    std::uint64_t ticket;
    Job job;
  };
  void work();
  void startThreads();
  // Runs queued jobs here: all of them, or as many as start within `budget` (at least one).
  void runQueuedHere(std::optional<std::chrono::steady_clock::duration> budget);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Queued> queue_;
  std::vector<Done> finished_;
  std::vector<std::uint64_t> cancelled_;  // running jobs whose results are dropped
  std::size_t running_ = 0;
  std::uint64_t nextTicket_ = 1;
  bool stopping_ = false;
  std::function<void()> threadEnding_;
  std::vector<std::thread> threads_;
};

}  // namespace mh
