/*
 * Sends load and destroy calls to the ads backend through a weakly held session, and turns
 * delivered events into the loaded flag and the game's subscriptions. Once destroyed, or once the
 * session is gone, loads do nothing.
 */
#include "platform/ads/AdHandle.h"

#include <utility>

#include "platform/ads/AdsSession.h"

namespace mh {

AdHandle::AdHandle(Key, std::weak_ptr<AdsSession> session, AdId id, AdUnit unit)
    : session_(std::move(session)), id_(id), unit_(std::move(unit)) {}

AdHandle::~AdHandle() { destroy(); }

AdsBackend* AdHandle::liveBackend() const {
  if (destroyed_) return nullptr;
  const std::shared_ptr<AdsSession> session = session_.lock();
  // The session is held only during this call, so use the pointer at once and don't store it.
  return session ? &session->backend() : nullptr;
}

void AdHandle::loadAd(const AdRequest& request) {
  AdsBackend* backend = liveBackend();
  if (!backend) return;
  loaded_ = false;
  backend->load(id_, request);
}

void AdHandle::destroy() {
  if (destroyed_) return;
  if (const std::shared_ptr<AdsSession> session = session_.lock()) {
    session->forget(id_);
    session->backend().destroy(id_);
  }
  destroyed_ = true;
  loaded_ = false;
}

void AdHandle::deliver(const AdEvent& event) {
  if (destroyed_) return;
  // The flag changes before subscribers run, so a loaded handler already sees isLoaded() true.
  if (event.kind == AdEventKind::Loaded) loaded_ = true;
  if (event.kind == AdEventKind::FailedToLoad) loaded_ = false;
  raise(event);
}

bool AdHandle::raise(const AdEvent& event) {
  switch (event.kind) {
    case AdEventKind::Loaded: loaded.raise(); return true;
    case AdEventKind::FailedToLoad: failedToLoad.raise(event.message); return true;
    case AdEventKind::Opening: opening.raise(); return true;
    case AdEventKind::Closed: closed.raise(); return true;
    case AdEventKind::LeftApplication: leftApplication.raise(); return true;
    default: return false;
  }
}

}  // namespace mh
