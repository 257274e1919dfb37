/*
 * Routes events from the inbox to whoever waits for them. Initialize tokens and ad ids are counted
 * separately and may be equal, so the event's kind decides which map is searched. The batch is
 * taken out first; an event posted by a handler waits for the next call.
 */
#include "platform/ads/AdsSession.h"

#include <utility>

#include "platform/ads/AdHandle.h"

namespace mh {

AdsSession::AdsSession(std::unique_ptr<AdsBackend> backend) : backend_(std::move(backend)) {
  backend_->connect(inbox_);
}

AdsSession::~AdsSession() = default;

std::uint64_t AdsSession::awaitInitialization(std::function<void()> onComplete) {
  const std::uint64_t token = nextToken_++;
  initializeCallbacks_.emplace(token, std::move(onComplete));
  return token;
}

void AdsSession::track(AdId id, std::weak_ptr<AdHandle> handle) { ads_.insert_or_assign(id, std::move(handle)); }

void AdsSession::forget(AdId id) { ads_.erase(id); }

std::size_t AdsSession::deliverPending() {
  const std::vector<AdEvent> events = inbox_.takeAll();
  for (const AdEvent& e : events) deliver(e);
  return events.size();
}

void AdsSession::deliver(const AdEvent& event) {
  if (event.kind == AdEventKind::InitializationComplete) {
    const auto it = initializeCallbacks_.find(event.id);
    if (it == initializeCallbacks_.end()) return;
    // Erased before the call, so a callback may start another initialize.
    std::function<void()> callback = std::move(it->second);
    initializeCallbacks_.erase(it);
    if (callback) callback();
    return;
  }
  // Looked up per event: a handler may make or destroy ads while the batch is handed over.
  const auto it = ads_.find(event.id);
  if (it == ads_.end()) return;
  // The locked pointer keeps the handle alive even if its handler drops the last owner.
  if (std::shared_ptr<AdHandle> handle = it->second.lock()) handle->deliver(event);
}

}  // namespace mh
