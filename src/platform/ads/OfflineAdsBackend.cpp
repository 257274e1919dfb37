/*
 * Answers initialization after a fixed delay and each load after a random one, using the base
 * class's timed helpers.
 */
#include "platform/ads/OfflineAdsBackend.h"

#include <algorithm>

namespace mh {

OfflineAdsBackend::OfflineAdsBackend() : OfflineAdsBackend(Timing{}, std::random_device{}()) {}

OfflineAdsBackend::OfflineAdsBackend(Timing timing, std::uint64_t seed) : timing_(timing), random_(seed) {}

OfflineAdsBackend::Duration OfflineAdsBackend::between(Duration shortest, Duration longest) {
  // The distribution requires its lower bound not to exceed the upper one. A range of 400 to 1600
  // can yield either end; a reversed one such as 500 to 300 gives 500.
  if (longest <= shortest) return shortest;
  std::uniform_int_distribution<Duration::rep> pick(shortest.count(), longest.count());
  return Duration(pick(random_));
}

void OfflineAdsBackend::initialize(std::uint64_t token) {
  countInitializeCall();
  finishInitializeLater(token, timing_.initialize);
}

void OfflineAdsBackend::startLoad(AdId id, std::uint64_t loadNumber, const AdUnit&) {
  // House ads are on the device, so every load fills.
  finishLoadLater(id, loadNumber, true, {}, between(timing_.shortestLoad, timing_.longestLoad));
}

SdkThread::Clock::duration OfflineAdsBackend::eventDelay() { return between(Duration(0), timing_.longestEventDelay); }

}  // namespace mh
