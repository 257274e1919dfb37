// The ads port's hand-over: whatever thread an SDK raises its events on, the game hears them on
// the frame thread, at the start of a frame, in the order they were raised, and none is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdEventInbox.h"
#include "platform/ads/AdsBackend.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Threads.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// An SDK that does nothing by itself: the test raises its events, from any thread.
class HandRaisedBackend : public AdsBackend {
 public:
  void connect(AdEventInbox& inbox) override { inbox_ = &inbox; }
  void initialize(std::uint64_t token) override { tokens.push_back(token); }
  void setMediationConsent(bool) override {}
  void setAppPausedWhileFullScreen(bool) override {}
  void create(AdId id, const AdUnit&) override { created.push_back(id); }
  void load(AdId, const AdRequest&) override {}
  void show(AdId) override {}
  void hide(AdId) override {}
  void destroy(AdId id) override { destroyed.push_back(id); }

  void raise(AdEventKind kind, AdId id, std::string message = {}) { inbox_->post({kind, id, std::move(message)}); }

  std::vector<std::uint64_t> tokens;
  std::vector<AdId> created, destroyed;

 private:
  AdEventInbox* inbox_ = nullptr;
};

// Counts what its ads tell it, and notes the thread each handler ran on.
class AdListener : public Component {
 public:
  void listen(AdHandle& ad) {
    ad.loaded.subscribe(*this, &AdListener::onLoaded);
    ad.failedToLoad.subscribe(*this, &AdListener::onFailed);
    ad.closed.subscribe(*this, &AdListener::onClosed);
  }
  void onLoaded() { note("loaded"); }
  void onFailed(const std::string& message) { note("failed " + message); }
  void onClosed() { note("closed"); }

  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;

 private:
  void note(std::string what) {
    heard.push_back(std::move(what));
    threads.push_back(std::this_thread::get_id());
  }
};

class AdEventHandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every case raises the SDK's events from threads of its own.
    if (!kThreadsAvailable) GTEST_SKIP() << "this build has no threads";
    test::prepareTestRuntime();
    auto backend = std::make_unique<HandRaisedBackend>();
    backend_ = backend.get();
    ads().useBackend(std::move(backend));
    listener_ = &world_.createObject("Listener").addComponent<AdListener>();
  }
  MobileAds& ads() { return world_.service<MobileAds>(); }

  World world_;
  HandRaisedBackend* backend_ = nullptr;
  AdListener* listener_ = nullptr;
};

TEST_F(AdEventHandoverTest, EventsFromAnotherThreadWaitForTheFrameAndRunOnIt) {
  auto banner = ads().createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
  listener_->listen(*banner);
  std::thread sdk([&] {
    backend_->raise(AdEventKind::FailedToLoad, banner->id(), "Network error");
    backend_->raise(AdEventKind::Loaded, banner->id());
  });
  sdk.join();
  EXPECT_TRUE(listener_->heard.empty()) << "nothing reaches the game between frames";
  EXPECT_FALSE(banner->isLoaded());

  test::runFrames(world_, 1);
  EXPECT_EQ(listener_->heard, (std::vector<std::string>{"failed Network error", "loaded"}));
  for (const std::thread::id t : listener_->threads) EXPECT_EQ(t, std::this_thread::get_id());
  EXPECT_TRUE(banner->isLoaded());
}

TEST_F(AdEventHandoverTest, InitializeCallsAreEachAnsweredOnceOnTheFrameThread) {
  std::vector<int> answered;
  ads().initialize([&] { answered.push_back(1); });
  ads().initialize([&] { answered.push_back(2); });
  ASSERT_EQ(backend_->tokens.size(), 2u);
  std::thread sdk([&] {
    backend_->raise(AdEventKind::InitializationComplete, backend_->tokens[1]);
    backend_->raise(AdEventKind::InitializationComplete, backend_->tokens[0]);
    backend_->raise(AdEventKind::InitializationComplete, backend_->tokens[0]);  // a stray repeat
  });
  sdk.join();
  EXPECT_TRUE(answered.empty());
  test::runFrames(world_, 2);
  EXPECT_EQ(answered, (std::vector<int>{2, 1}));
}

TEST_F(AdEventHandoverTest, AGoneAdHearsNothingAndAHandleOutlivingItsWorldDoesNothing) {
  auto kept = ads().createInterstitial("kept");
  auto dropped = ads().createInterstitial("dropped");
  const AdId droppedId = dropped->id();
  listener_->listen(*kept);
  listener_->listen(*dropped);
  backend_->raise(AdEventKind::Loaded, droppedId);
  dropped.reset();  // the handle goes: the ad goes with it
  EXPECT_EQ(backend_->destroyed, (std::vector<AdId>{droppedId}));
  backend_->raise(AdEventKind::Loaded, kept->id());
  kept->destroy();
  kept->destroy();
  backend_->raise(AdEventKind::Closed, kept->id());
  test::runFrames(world_, 1);
  EXPECT_TRUE(listener_->heard.empty()) << "events about destroyed ads are dropped";
  EXPECT_EQ(backend_->destroyed.size(), 2u) << "destroyed once";

  std::shared_ptr<RewardedAd> orphan;
  {
    World other;
    auto backend = std::make_unique<HandRaisedBackend>();
    other.service<MobileAds>().useBackend(std::move(backend));
    orphan = other.service<MobileAds>().createRewarded("orphan");
  }
  orphan->loadAd(AdRequest());
  orphan->show();
  orphan->destroy();
  EXPECT_FALSE(orphan->isLoaded());
}

// Thousands of events from several SDK threads at once while the game runs frames: every one
// arrives, each thread's events in the order it raised them, and only ever on the frame thread.
// Run under ThreadSanitizer (the tsan preset) this also shows that nothing else is shared.
TEST_F(AdEventHandoverTest, ThousandsOfEventsFromManyThreadsWhileFramesRun) {
  constexpr int kThreads = 6;
  constexpr int kEventsEach = 2000;
  std::vector<std::shared_ptr<RewardedAd>> rewarded;
  std::map<AdId, std::vector<int>> seen;
  std::vector<std::thread::id> handlerThreads;
  for (int i = 0; i < kThreads; ++i) {
    auto ad = ads().createRewarded("unit-" + std::to_string(i));
    const AdId id = ad->id();
    ad->failedToShow.subscribe([&seen, &handlerThreads, id](const std::string& n) {
      seen[id].push_back(std::stoi(n));
      handlerThreads.push_back(std::this_thread::get_id());
    });
    rewarded.push_back(std::move(ad));
  }
  int earned = 0;
  for (auto& ad : rewarded) ad->earnedReward.subscribe([&earned] { ++earned; });

  std::atomic<int> running{kThreads};
  std::vector<std::thread> sdkThreads;
  for (int i = 0; i < kThreads; ++i)
    sdkThreads.emplace_back([&, id = rewarded[static_cast<size_t>(i)]->id()] {
      for (int n = 0; n < kEventsEach; ++n) {
        backend_->raise(AdEventKind::FailedToShow, id, std::to_string(n));
        if (n % 10 == 0) backend_->raise(AdEventKind::EarnedReward, id);
        if (n % 100 == 0) std::this_thread::yield();  // let frames run in between
      }
      --running;
    });
  int frames = 0;
  while (running > 0) {
    test::runFrames(world_, 1);
    ++frames;
  }
  for (auto& t : sdkThreads) t.join();
  test::runFrames(world_, 1);

  ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads));
  for (const auto& [id, numbers] : seen) {
    ASSERT_EQ(numbers.size(), static_cast<size_t>(kEventsEach)) << "ad " << id;
    for (int n = 0; n < kEventsEach; ++n) ASSERT_EQ(numbers[static_cast<size_t>(n)], n) << "ad " << id;
  }
  EXPECT_EQ(earned, kThreads * kEventsEach / 10);
  for (const std::thread::id t : handlerThreads) ASSERT_EQ(t, std::this_thread::get_id());
  EXPECT_GT(frames, 0);
}

}  // namespace
}  // namespace mh
