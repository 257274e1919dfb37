#pragma once
// The desktop's ads SDK: it serves the game's own house ads and needs no network. It behaves
// like a real SDK in the ways that matter to the game: starting and loading take a moment of
// real time, and every event comes from its own thread at a moment it picks.
#include <chrono>
#include <cstdint>
#include <random>

#include "platform/ads/HouseAdsBackend.h"

namespace mh {

class OfflineAdsBackend : public HouseAdsBackend {
 public:
  using Duration = std::chrono::milliseconds;
  struct Timing {
    Duration initialize{300};
    Duration shortestLoad{400};
    Duration longestLoad{1600};
    Duration longestEventDelay{80};  // after something the player did
  };

  // The timing of a real SDK on a good network, with a fresh seed.
  OfflineAdsBackend();
  OfflineAdsBackend(Timing timing, std::uint64_t seed);

  void initialize(std::uint64_t token) override;

 protected:
  void startLoad(AdId id, std::uint64_t loadNumber, const AdUnit& unit) override;
  SdkThread::Clock::duration eventDelay() override;

 private:
  Duration between(Duration shortest, Duration longest);

  Timing timing_;
  std::mt19937_64 random_;  // frame thread; the game's own random numbers stay untouched
};

}  // namespace mh
