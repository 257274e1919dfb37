// The ads port's hand-over: what it costs the frame to take the events an SDK thread raised and
// deliver them to the ads' handlers, and what a frame costs with the house ads on the screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/ads/AdEventInbox.h"
#include "platform/ads/AdsBackend.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace {

// Keeps the inbox so the benchmark can raise events as an SDK thread would.
class InboxBackend : public mh::AdsBackend {
 public:
  void connect(mh::AdEventInbox& inbox) override { inbox_ = &inbox; }
  void initialize(std::uint64_t) override {}
  void setMediationConsent(bool) override {}
  void setAppPausedWhileFullScreen(bool) override {}
  void create(mh::AdId, const mh::AdUnit&) override {}
  void load(mh::AdId, const mh::AdRequest&) override {}
  void show(mh::AdId) override {}
  void hide(mh::AdId) override {}
  void destroy(mh::AdId) override {}
  mh::AdEventInbox* inbox_ = nullptr;
};

// Events raised by another thread, then one hand-over on the frame thread: range(0) events over
// 16 ads.
void BM_AdEventHandOver(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  auto backend = std::make_unique<InboxBackend>();
  InboxBackend* sdk = backend.get();
  mh::MobileAds& ads = world.service<mh::MobileAds>();
  ads.useBackend(std::move(backend));
  std::vector<std::shared_ptr<mh::InterstitialAd>> handles;
  long heard = 0;
  for (int i = 0; i < 16; ++i) {
    handles.push_back(ads.createInterstitial("unit"));
    handles.back()->closed.subscribe([&heard] { ++heard; });
  }
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::thread raiser([&] {
      for (int i = 0; i < count; ++i) sdk->inbox_->post({mh::AdEventKind::Closed, handles[static_cast<size_t>(i % 16)]->id(), {}});
    });
    raiser.join();
    state.ResumeTiming();
    ads.deliverEvents();
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdEventHandOver)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Posting from several threads at once: the inbox's lock under contention.
void BM_AdEventPostContended(benchmark::State& state) {
  static mh::AdEventInbox inbox;
  for (auto _ : state) {
    inbox.post({mh::AdEventKind::Loaded, 1, {}});
    if (state.thread_index() == 0 && inbox.pending() > 100000) inbox.takeAll();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdEventPostContended)->Threads(1)->Threads(4);

// A whole frame with a loaded banner on the screen and the scripted SDK waiting for its thread.
void BM_FrameWithHouseBanner(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  mh::MobileAds& ads = world.service<mh::MobileAds>();
  ads.useBackend(std::make_unique<mh::ScriptedAdsBackend>());
  auto banner = ads.createBanner("banner", mh::AdSize::SmartBanner, mh::AdPosition::Top);
  banner->loadAd(mh::AdRequest());
  for (int i = 0; i < 60; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithHouseBanner)->Unit(benchmark::kMicrosecond);

}  // namespace
