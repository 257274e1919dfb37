#pragma once
// Where an ads SDK leaves its events. The SDK posts from whatever thread it raises them on; the
// frame thread takes them all at once, in the order they were posted, and only then lets the
// game see them. This is the one place where the ads layer crosses threads.
#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace mh {

class AdEventInbox {
 public:
  // Any thread.
  void post(AdEvent event);
  // Frame thread: every event posted so far, oldest first; the inbox is empty afterwards.
  std::vector<AdEvent> takeAll();
  // Events posted and not yet taken (any thread; a snapshot).
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<AdEvent> events_;
};

}  // namespace mh
