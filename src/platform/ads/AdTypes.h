#pragma once
// Plain data shared by the ads port, its backends and the game: formats, sizes, screen
// positions, and the events an SDK raises about its ads.
#include <cstdint>
#include <string>

namespace mh {

// Names one ad for as long as it lives; 0 is never an ad.
using AdId = std::uint64_t;

enum class AdFormat { Banner, Interstitial, Rewarded };

// The smart banner: the full width of the screen, a height the SDK picks for the device.
enum class AdSize { SmartBanner };

enum class AdPosition { Top, Bottom };

enum class AdEventKind {
  InitializationComplete,  // the id is the token of the initialize call it answers
  Loaded,
  FailedToLoad,            // with a message
  Opening,
  FailedToShow,            // with a message
  Closed,
  LeftApplication,         // the player followed the ad out of the game
  EarnedReward,            // rewarded ads: watched long enough
};

struct AdEvent {
  AdEventKind kind = AdEventKind::Loaded;
  AdId id = 0;
  std::string message;
};

// What an ad is made for: its format and the ad network's unit identifier; banners also have a
// size and a place on the screen.
struct AdUnit {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  AdSize size = AdSize::SmartBanner;
  AdPosition position = AdPosition::Top;
};

}  // namespace mh
