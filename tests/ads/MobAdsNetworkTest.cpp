// The ads manager: consent, the one manager, the banner, the interstitial rotation with its
// growing retry delay, the rewarded ad's outcomes and the store link, against the scripted SDK.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsTestWorld.h"
#include "ads/MobAdsNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/OfflineAdsBackend.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Log.h"
#include "platform/storage/LinkOpener.h"
#include "platform/time/Clock.h"
#include "support/TestScene.h"

namespace mh {
namespace {

using test::AdsTestWorld;
using Mode = ScriptedAdsBackend::Mode;

// The 0.05 s margin leaves a few frames after the scripted moment, since the SDK's answer has to
// be handed over on a frame before the manager can act on it.
constexpr float kStarted = ScriptedAdsBackend::kInitializeSeconds + 0.05f;
// The two delays add up because the manager asks for its first loads only after the SDK has
// answered that it is initialized.
constexpr float kLoaded = ScriptedAdsBackend::kInitializeSeconds + ScriptedAdsBackend::kLoadSeconds + 0.05f;

// Counts what one or more rewarded ads reported. Both callbacks hold a pointer to this object, so
// it must stay alive and in place while frames can still deliver an outcome.
struct Outcomes {
  int success = 0, fail = 0;
  void ask(MobAdsNetwork& m) {
    m.ShowRewardedAd([this] { ++success; }, [this] { ++fail; });
  }
};

// The cases cover a choice never stored, a refusal, a consent and a value outside the two. The 2
// shows that only 1 counts as consent, not simply any value other than zero.
TEST(MobAdsNetwork, ConsentSetsTheMediationFlagOnceAndTheNpaExtraOfEveryRequest) {
  struct Case {
    std::optional<int> stored;
    bool consent;
  } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    AdsTestWorld t;
    // With no stored value the call is left out altogether, so the first case tests a missing
    // setting and not a default written by the test.
    if (c.stored) t.setConsent(*c.stored);
    t.manager().InitializeAds();
    t.seconds(kLoaded);
    EXPECT_EQ(t.sdk().mediationConsent(), c.consent) << "stored " << c.stored.value_or(-1);
    // Fatal on purpose: with no loads the loop below would check nothing and pass.
    ASSERT_EQ(t.sdk().loads().size(), 3u) << "an interstitial, the banner and a rewarded ad";
    for (const auto& load : t.sdk().loads()) {
      EXPECT_EQ(load.request.keywords(), std::vector<std::string>{"game"});
      // The extra is "1" without consent and absent with it; a value such as "0" would fail here
      // too.
      EXPECT_EQ(load.request.extra("npa"), c.consent ? std::nullopt : std::optional<std::string>("1"));
    }
  }

  // Changing the choice later changes the next requests only, not the mediation partner's flag.
  AdsTestWorld t;
  // Start with consent, then withdraw it once all three first loads are done, so that just the
  // fourth load can carry the new choice.
  t.setConsent(1);
  t.manager().InitializeAds();
  t.seconds(kLoaded);
  t.setConsent(0);
  t.manager().ShowInterstitial();
  t.frames(2);
  // Closing the interstitial makes the manager ask for the next one. That request is the fourth
  // load and therefore the last in the list, which is why back() is the one to look at below.
  t.sdk().closeFullScreenAd();
  t.frames(2);
  ASSERT_EQ(t.sdk().loads().size(), 4u);
  EXPECT_EQ(t.sdk().loads().back().request.extra("npa"), "1");
  EXPECT_EQ(t.sdk().mediationConsent(), true);
}

TEST(MobAdsNetwork, StartsOnceHoweverOftenItIsAsked) {
  AdsTestWorld t;
  MobAdsNetwork& m = t.manager();
  // -1 means no interstitial has been asked for yet; the first load moves it to 0, the index of
  // the first identifier.
  EXPECT_EQ(m.interstitialCounter, -1);
  // Asked again while the SDK starts: the SDK is asked again, yet the ads start once.
  m.InitializeAds();
  // No frame runs between the two calls, so the manager cannot know yet that it has started and
  // passes both on. Both get an answer, but only the first may create the ads: two starts would
  // give six loads, not three.
  m.InitializeAds();
  t.seconds(kStarted);
  EXPECT_TRUE(m.initialized);
  EXPECT_EQ(m.interstitialCounter, 0);
  EXPECT_EQ(t.sdk().initializeCalls(), 2);
  EXPECT_EQ(t.sdk().loads().size(), 3u);
  EXPECT_TRUE(t.sdk().appPausedWhileFullScreen());

  m.InitializeAds();
  // A second is time enough for a mistaken restart to show itself in the loads or as another
  // loaded banner.
  t.seconds(1);
  EXPECT_EQ(t.sdk().initializeCalls(), 2) << "once started, asking again changes nothing";
  EXPECT_EQ(t.sdk().loads().size(), 3u);
  EXPECT_EQ(t.logLines("HandleAdLoaded").size(), 1u);
}

// Before the start there are no ad objects at all, so each call has to cope with their absence.
// Only the rewarded ad has to answer, because its caller is waiting for one of the two callbacks.
TEST(MobAdsNetwork, BeforeItHasStartedShowAndHideDoNothingAndTheRewardedAdFails) {
  AdsTestWorld t;
  MobAdsNetwork& m = t.manager();
  m.showBanner();
  m.HideBanner();
  m.ShowInterstitial();
  Outcomes outcomes;
  outcomes.ask(m);
  t.frames(5);
  EXPECT_EQ(outcomes.fail, 1);
  EXPECT_EQ(outcomes.success, 0);
  EXPECT_TRUE(t.sdk().loads().empty());
  EXPECT_EQ(t.sdk().fullScreenAd(), 0u);
  EXPECT_TRUE(t.logLines("Rewarded ad is not ready yet").empty()) << "there is no ad to be not ready";
  // The default scene has a package name, so start-up has nothing to complain about either.
  EXPECT_TRUE(t.logLines("Enter a valid").empty());
}

TEST(MobAdsNetwork, TheBannerShowsOnceLoadedAndShowAndHideToggleIt) {
  AdsTestWorld t;
  // Hiding before there is a banner must leave no trace: the banner still shows itself once it has
  // loaded.
  t.manager().HideBanner();
  t.manager().InitializeAds();
  t.seconds(kLoaded);
  EXPECT_EQ(t.logLines("HandleAdLoaded event received").size(), 1u);
  ASSERT_TRUE(MobAdsNetwork::bannerView);
  EXPECT_FALSE(MobAdsNetwork::bannerView->isHidden()) << "it shows itself without a further call";
  t.manager().HideBanner();
  EXPECT_TRUE(MobAdsNetwork::bannerView->isHidden());
  t.manager().showBanner();
  EXPECT_FALSE(MobAdsNetwork::bannerView->isHidden());
  // Still a single load after hiding and showing, so the toggle works on the same banner and does
  // not ask for a new one.
  EXPECT_EQ(t.loadedUnits(AdFormat::Banner), std::vector<std::string>{t.manager().BannerID});

  // A failed banner is only logged.
  AdsTestWorld failing;
  failing.sdk().setMode(Mode::Fail);
  failing.manager().InitializeAds();
  // Five seconds would be enough for a first retry like those of the other two formats, so the
  // single load below shows that the banner does not try again.
  failing.seconds(5);
  EXPECT_EQ(failing.logLines("HandleFailedToReceiveAd event received with message: No fill").size(), 1u);
  EXPECT_EQ(failing.loadedUnits(AdFormat::Banner).size(), 1u);
}

TEST(MobAdsNetwork, InterstitialsRotateInOrderAsEachIsClosedAndWaitForTheirLoad) {
  AdsTestWorld t;
  MobAdsNetwork& m = t.manager();
  m.InitializeAds();
  t.seconds(kLoaded);
  // Each round shows the loaded ad, closes it, which asks for the next, and at once tries to show
  // that one too early. The early call must neither open an ad nor ask for another load, or the
  // list below would have extra entries.
  for (int shown = 0; shown < 4; ++shown) {
    m.ShowInterstitial();
    t.frames(2);
    ASSERT_NE(t.sdk().fullScreenAd(), 0u) << "show " << shown;
    t.sdk().closeFullScreenAd();
    t.frames(2);
    m.ShowInterstitial();
    t.frames(2);
    EXPECT_EQ(t.sdk().fullScreenAd(), 0u) << "the next one has not loaded yet";
    // Lets the load asked for at the closing finish, so the next round begins with an ad that is
    // ready.
    t.seconds(ScriptedAdsBackend::kLoadSeconds + 0.05f);
  }
  // The start loads int-0, and the four closings load int-1, int-2, int-0 and int-1. That makes
  // five loads for four shows and leaves the counter at 1.
  EXPECT_EQ(t.loadedUnits(AdFormat::Interstitial),
            (std::vector<std::string>{"int-0", "int-1", "int-2", "int-0", "int-1"}));
  EXPECT_EQ(m.interstitialCounter, 1);
  EXPECT_EQ(t.logLines("HandleInterstitialOpened event received").size(), 4u);
  EXPECT_EQ(t.logLines("HandleInterstitialClosed event received").size(), 4u);
}

// A phone without a network: every load fails. The rotation still moves through the identifiers
// in order, but each try waits twice as long as the one before, up to a minute.
TEST(MobAdsNetwork, FailedLoadsMoveOnAfterADelayThatDoublesToAMinute) {
  AdsTestWorld t;
  // Set before the start so that the very first loads fail too and the delay is followed from its
  // smallest value.
  t.sdk().setMode(Mode::Fail);
  MobAdsNetwork& m = t.manager();
  m.InitializeAds();
  std::vector<double> interstitialTimes, rewardedTimes;
  const double start = t.world().clock().time();
  // The eight waits add up to 183 seconds. With the start and eight load times on top, 200 seconds
  // still hold the nine tries needed to measure them.
  while (t.world().clock().time() - start < 200) {
    // One frame at a time, so that each new load is stamped with the frame in which it was asked
    // for.
    t.frames(1);
    const double now = t.world().clock().time();
    while (interstitialTimes.size() < t.loadedUnits(AdFormat::Interstitial).size()) interstitialTimes.push_back(now);
    while (rewardedTimes.size() < t.loadedUnits(AdFormat::Rewarded).size()) rewardedTimes.push_back(now);
  }
  // After 32 the doubling would give 64, which the limit cuts to 60; the second 60 shows that it
  // stays there.
  const std::vector<double> waits = {1, 2, 4, 8, 16, 32, 60, 60};
  for (const auto* times : {&interstitialTimes, &rewardedTimes}) {
    // Eight gaps need nine times, and checking it first keeps the index i + 1 below within the
    // list.
    ASSERT_GE(times->size(), waits.size() + 1);
    // From one try to the next passes the time the load takes to fail plus the wait. The first gap
    // is thus kLoadSeconds + 1, give or take two frames at 60 a second.
    for (size_t i = 0; i < waits.size(); ++i)
      EXPECT_NEAR((*times)[i + 1] - (*times)[i], ScriptedAdsBackend::kLoadSeconds + waits[i], 2.0 / 60) << "try " << i + 1;
  }
  const std::vector<std::string> units = t.loadedUnits(AdFormat::Interstitial);
  // Failures advance the rotation just as closings do: try 3 is back at int-0 and try 4 at int-1.
  for (size_t i = 0; i < units.size(); ++i) EXPECT_EQ(units[i], "int-" + std::to_string(i % 3));
  // The counts match because the 200 seconds end during a wait, when no load is still open.
  EXPECT_EQ(t.logLines("HandleInterstitialFailedToLoad event received with message: No fill").size(), units.size());
  EXPECT_EQ(t.logLines("RewardedAdFailedToLoad event received with message: No fill").size(),
            t.loadedUnits(AdFormat::Rewarded).size());

  // Once a load succeeds, the next failure waits a second again.
  t.sdk().setMode(Mode::Fill);
  // Longer than the longest wait, so the retry already pending in each format comes round,
  // succeeds and resets its delay.
  t.seconds(61);
  EXPECT_FLOAT_EQ(m.interstitialRetryDelay, MobAdsNetwork::kFirstRetryDelay);
  EXPECT_FLOAT_EQ(m.rewardedRetryDelay, MobAdsNetwork::kFirstRetryDelay);
}

TEST(MobAdsNetwork, AnEmptyInterstitialListLoadsNoInterstitialAndSaysWhyOnce) {
  // The extra text starts with a comma because it is spliced in after the component's other
  // fields.
  AdsTestWorld t(AdsTestWorld::managerScene(R"(, "InterstitialIds": [])"));
  MobAdsNetwork& m = t.manager();
  m.InitializeAds();
  t.seconds(kLoaded);
  m.ShowInterstitial();
  m.LoadInterstitial();
  // An explicit index has to be turned away like the plain call. The start and these calls all
  // meet the empty list, yet the reason is logged a single time.
  m.LoadInterstitial(2);
  t.frames(2);
  EXPECT_TRUE(t.loadedUnits(AdFormat::Interstitial).empty());
  EXPECT_EQ(t.logLines("No interstitial is loaded: InterstitialIds is empty").size(), 1u);
  EXPECT_EQ(t.loadedUnits(AdFormat::Banner).size(), 1u) << "the other formats go on";
  EXPECT_EQ(t.loadedUnits(AdFormat::Rewarded).size(), 1u);
}

// Closing early is neither a success nor a failure, so both counters stay at 0. Six seconds of
// watching earn the reward and two do not.
TEST(MobAdsNetwork, TheRewardedAdReportsExactlyOneOutcomeOrNoneWhenClosedEarly) {
  struct Case {
    const char* what;
    Mode mode;
    std::optional<std::string> showFailure;
    float watch;  // seconds the ad stays on the screen before it is closed
    int success, fail;
    const char* logLine;
  } cases[] = {
      {"not loaded yet", Mode::Slow, std::nullopt, 0, 0, 1, "Rewarded ad is not ready yet"},
      {"watched to the end", Mode::Fill, std::nullopt, 6, 1, 0, "RewardedAdClosed event received"},
      {"closed early", Mode::Fill, std::nullopt, 2, 0, 0, "RewardedAdClosed event received"},
      {"failed to show", Mode::Fill, "Internal error", 0, 0, 1,
       "RewardedAdFailedToShow event received with message: Internal error"},
  };
  for (const Case& c : cases) {
    AdsTestWorld t;
    t.sdk().setMode(c.mode);
    t.manager().InitializeAds();
    t.seconds(kLoaded);
    // Set after the load, so the ad is ready and it is the showing that fails.
    t.sdk().setShowFailure(c.showFailure);
    Outcomes outcomes;
    outcomes.ask(t.manager());
    t.frames(2);
    // An ad that has not loaded or fails to show never gets onto the screen, so there is nothing
    // to watch or close.
    if (t.sdk().fullScreenAd() != 0) {
      t.seconds(c.watch);
      t.sdk().closeFullScreenAd();
    }
    t.frames(3);
    EXPECT_EQ(outcomes.success, c.success) << c.what;
    EXPECT_EQ(outcomes.fail, c.fail) << c.what;
    EXPECT_EQ(t.logLines(c.logLine).size(), 1u) << c.what;
    // An ad is used up by being closed or by failing to show, and a new one is then asked for. In
    // the slow case the first load is still under way, so it stays the only one.
    const size_t expectedLoads = c.mode == Mode::Slow ? 1 : 2;
    EXPECT_EQ(t.loadedUnits(AdFormat::Rewarded).size(), expectedLoads) << c.what << ": a new ad after each one used";
  }
}

TEST(MobAdsNetwork, ASecondManagerDestroysItselfAndTheFirstLivesOn) {
  AdsTestWorld t;
  MobAdsNetwork* first = &t.manager();
  first->InitializeAds();
  t.seconds(kStarted);
  // The copy has an empty package name as its mark: had it taken over or started, the name checked
  // below would be empty or the complaint would be in the log.
  ASSERT_TRUE(test::loadSceneText(t.world(), AdsTestWorld::managerScene(R"(, "PackageName": "")"), "Again").empty());
  t.frames(2);
  EXPECT_EQ(MobAdsNetwork::instance.get(), first);
  EXPECT_EQ(t.world().findComponents<MobAdsNetwork>(true).size(), 1u);
  EXPECT_TRUE(first->initialized);
  EXPECT_EQ(first->PackageName, "com.example.house");
  EXPECT_TRUE(t.logLines("Enter a valid package name").empty()) << "the copy never started";
}

// The first frame is enough for the start-up line: either the name or a request to enter one,
// depending on PackageName.
TEST(MobAdsNetwork, StartUpNamesThePackageOrAsksForOne) {
  AdsTestWorld named;
  named.frames(1);
  EXPECT_EQ(named.logLines("Package Name IS :"), std::vector<std::string>{"Package Name IS :com.example.house"});

  AdsTestWorld unnamed(AdsTestWorld::managerScene(R"(, "PackageName": "")"));
  unnamed.frames(1);
  EXPECT_EQ(unnamed.logLines("Enter a valid package name in inspector view!").size(), 1u);
  unnamed.manager().RateUs();
  EXPECT_EQ(LinkOpener::openedLinks(), std::vector<std::string>{"market://details?id="});
}

TEST(MobAdsNetwork, RateUsOpensTheStorePage) {
  AdsTestWorld t;
  t.manager().RateUs();
  // The link is the fixed market prefix with the component's PackageName added at the end.
  EXPECT_EQ(LinkOpener::openedLinks(), std::vector<std::string>{"market://details?id=com.example.house"});
}

// With an SDK that answers from its own thread, nothing of the manager runs there: its log lines
// and state change only when a frame hands the answers over.
TEST(MobAdsNetwork, TheSdkThreadsAnswersReachTheManagerOnlyOnAFrame) {
  AdsTestWorld t;
  auto offline = std::make_unique<OfflineAdsBackend>(OfflineAdsBackend::Timing{{}, {}, {}, {}}, 3);
  // Taken before the move, because the pointer is empty afterwards while the object itself lives
  // on with its new owner.
  OfflineAdsBackend& sdk = *offline;
  t.world().service<MobileAds>().useBackend(std::move(offline));
  t.manager().InitializeAds();
  sdk.waitForEvents();
  // The SDK's answer is in by now, but no frame has run, so the manager must not have seen it.
  EXPECT_FALSE(t.manager().initialized);
  t.frames(1);
  ASSERT_TRUE(t.manager().initialized);
  // The frame above also asked for the first loads. With the log emptied here, any line found
  // after the wait could only have been written outside a frame.
  Log::clear();
  sdk.waitForEvents();
  EXPECT_TRUE(Log::captured().empty());
  EXPECT_FALSE(MobAdsNetwork::interstitial->isLoaded());
  t.frames(1);
  EXPECT_TRUE(MobAdsNetwork::interstitial->isLoaded());
  EXPECT_EQ(t.logLines("HandleInterstitialLoaded event received").size(), 1u);
  EXPECT_EQ(t.logLines("RewardedAdLoaded event received").size(), 1u);
}

}  // namespace
}  // namespace mh
