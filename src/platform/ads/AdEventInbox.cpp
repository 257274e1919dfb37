/*
 * Passes events between threads through one vector, touched only under the mutex.
 */
#include "platform/ads/AdEventInbox.h"

#include <utility>

namespace mh {

void AdEventInbox::post(AdEvent event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<AdEvent> AdEventInbox::takeAll() {
  std::vector<AdEvent> taken;
  const std::lock_guard lock(mutex_);
  // Swapping with an empty vector empties the inbox without copying events.
  taken.swap(events_);
  return taken;
}

std::size_t AdEventInbox::pending() const {
  const std::lock_guard lock(mutex_);
  return events_.size();
}

}  // namespace mh
