// The game's own ads SDKs: the scripted one decides every outcome on the frame clock, the
// offline one answers from its own thread; both show house ads that a player closes, watches to
// the end or taps, and a tap leaves the game only through the link gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdEventInbox.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/HouseAdViews.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/OfflineAdsBackend.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/input/Input.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/storage/LinkOpener.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// Writes down every event of the ads it listens to.
class AdDiary : public Component {
 public:
  void listen(AdHandle& ad) {
    ad.loaded.subscribe(*this, &AdDiary::onLoaded);
    ad.failedToLoad.subscribe(*this, &AdDiary::onFailedToLoad);
    ad.opening.subscribe(*this, &AdDiary::onOpening);
    ad.closed.subscribe(*this, &AdDiary::onClosed);
    ad.leftApplication.subscribe(*this, &AdDiary::onLeft);
  }
  void listen(RewardedAd& ad) {
    // The cast picks the overload above; without it the call would choose this one again and
    // recurse without end.
    listen(static_cast<AdHandle&>(ad));
    ad.failedToShow.subscribe(*this, &AdDiary::onFailedToShow);
    ad.earnedReward.subscribe(*this, &AdDiary::onReward);
  }
  void onLoaded() { pages.push_back("loaded"); }
  void onFailedToLoad(const std::string& m) { pages.push_back("failed to load: " + m); }
  void onOpening() { pages.push_back("opening"); }
  void onClosed() { pages.push_back("closed"); }
  void onLeft() { pages.push_back("left"); }
  void onFailedToShow(const std::string& m) { pages.push_back("failed to show: " + m); }
  void onReward() { pages.push_back("reward"); }
  // Events in the order they arrive. Tests compare the whole list, so an extra, repeated or
  // misplaced event fails them as surely as a lost one.
  std::vector<std::string> pages;
};

// The canvas is 768 high with y growing upward, so this point lies ten units below the exact
// centre.
const Vec2 kMiddle{680, 374};

class HouseAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    // The gate and the list of opened links are static and outlive a test, so each test starts by
    // clearing what an earlier one may have left.
    LinkOpener::setGate({});
    LinkOpener::clearOpenedLinks();
    auto backend = std::make_unique<ScriptedAdsBackend>();
    // Taken before the move below hands the backend to the service, since the local pointer is
    // empty afterwards.
    scripted_ = backend.get();
    ads().useBackend(std::move(backend));
    diary_ = &world_.createObject("Diary").addComponent<AdDiary>();
  }
  // A test's gate may capture its local variables by reference, so it must not stay installed once
  // the test has returned.
  void TearDown() override { LinkOpener::setGate({}); }
  MobileAds& ads() { return world_.service<MobileAds>(); }
  // Turns seconds into frames at 60 a second; the added half makes the cast round to the nearest
  // frame instead of cutting down. For 2.0 the sum is 120.5, which gives 120 frames.
  void seconds(float s) { test::runFrames(world_, static_cast<int>(s * 60.0f + 0.5f)); }
  // Press and release are pushed with a frame between them, so that each is seen in a frame of its
  // own. Two more frames run before the caller looks at the outcome.
  void tap(Vec2 at) {
    world_.input().pushPointerDown(at);
    test::runFrames(world_, 1);
    world_.input().pushPointerUp(at);
    test::runFrames(world_, 2);
  }
  // Gives an empty name when no graphic lies under the point, so a test can compare with "" to say
  // that nothing is there.
  std::string objectAt(Vec2 at) const {
    const Graphic* g = UiTree::topmostAt(world_, at);
    return g ? g->gameObject().name() : "";
  }
  // Hands back an ad that is ready to show. The pages are cleared after the load has been heard,
  // so a test's expected list begins with what show() brings.
  std::shared_ptr<RewardedAd> loadedRewarded() {
    auto ad = ads().createRewarded("reward-unit");
    diary_->listen(*ad);
    ad->loadAd(AdRequest());
    seconds(ScriptedAdsBackend::kLoadSeconds + 0.1f);
    diary_->pages.clear();
    return ad;
  }

  World world_;
  ScriptedAdsBackend* scripted_ = nullptr;
  AdDiary* diary_ = nullptr;
};

// The two looks add up: Fill and Fail are checked at 0.4 s and again at 0.6 s, Slow at 5.0 s and
// again at 10.1 s. An empty first list and a filled second one pin the answer between the two
// times.
TEST_F(HouseAdsTest, TheScriptedSdkFillsFailsOrTakesItsTimeOnTheFrameClock) {
  struct Case {
    ScriptedAdsBackend::Mode mode;
    float firstLook, secondLook;
    std::vector<std::string> atFirst, atSecond;
  } cases[] = {
      {ScriptedAdsBackend::Mode::Fill, 0.4f, 0.2f, {}, {"loaded"}},
      {ScriptedAdsBackend::Mode::Fail, 0.4f, 0.2f, {}, {"failed to load: No fill"}},
      {ScriptedAdsBackend::Mode::Slow, 5.0f, 5.1f, {}, {"loaded"}},
  };
  for (const Case& c : cases) {
    scripted_->setMode(c.mode);
    diary_->pages.clear();
    auto ad = ads().createInterstitial("unit");
    diary_->listen(*ad);
    ad->loadAd(AdRequest().addKeyword("game").addExtra("npa", "1"));
    seconds(c.firstLook);
    EXPECT_EQ(diary_->pages, c.atFirst);
    seconds(c.secondLook);
    EXPECT_EQ(diary_->pages, c.atSecond);
    EXPECT_EQ(ad->isLoaded(), c.mode != ScriptedAdsBackend::Mode::Fail);
  }
  // A load is recorded whatever its outcome, so the failed one counts too.
  ASSERT_EQ(scripted_->loads().size(), 3u);
  EXPECT_EQ(scripted_->loads()[0].unit.unitId, "unit");
  EXPECT_EQ(scripted_->loads()[0].request.extra("npa"), "1");
  EXPECT_EQ(scripted_->loads()[0].request.keywords(), std::vector<std::string>{"game"});
}

TEST_F(HouseAdsTest, TheBannerStripShowsAtTheTopOnceLoadedAndHidesWithoutReloading) {
  auto banner = ads().createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
  diary_->listen(*banner);
  banner->loadAd(AdRequest());
  test::runFrames(world_, 2);
  EXPECT_EQ(objectAt({680, 740}), "") << "nothing before it has loaded";
  seconds(0.6f);
  EXPECT_EQ(diary_->pages, std::vector<std::string>{"loaded"});
  test::runFrames(world_, 1);
  EXPECT_EQ(objectAt({680, 740}), "HouseAdBanner");
  // Four units below the strip's lower edge, where a banner that covered too much would be hit.
  EXPECT_EQ(objectAt({680, 768 - HouseAdViews::kBannerHeight - 4}), "") << "a strip, not the screen";

  PixelImage shot;
  ASSERT_EQ(renderScreenshot(world_, shot), "");
  // The hit tests above only prove that an object is there, so the pixels are checked as well.
  // Nothing else in this world draws, which is why the sample below the strip must be exactly
  // opaque black.
  const Rgba8 strip = shot.atCanvas(1000, 745), below = shot.atCanvas(1000, 600);
  EXPECT_GT(strip.r + strip.g + strip.b, 300) << "the strip is drawn";
  EXPECT_EQ(below, (Rgba8{0, 0, 0, 255})) << "the game below it is left alone";

  banner->hide();
  test::runFrames(world_, 1);
  EXPECT_EQ(objectAt({680, 740}), "");
  banner->show();
  test::runFrames(world_, 1);
  EXPECT_EQ(objectAt({680, 740}), "HouseAdBanner");
  // Still the one load from the start, and no second "loaded" below: hiding keeps the ad, and
  // showing it again asks the backend for nothing.
  EXPECT_EQ(scripted_->loads().size(), 1u);
  EXPECT_EQ(diary_->pages, std::vector<std::string>{"loaded"});
}

TEST_F(HouseAdsTest, AnInterstitialCoversTheScreenUntilItsCloseButtonIsTapped) {
  auto ad = ads().createInterstitial("unit");
  diary_->listen(*ad);
  // This early show is also silent: the list checked further down begins with "loaded", with no
  // event before it.
  ad->show();
  test::runFrames(world_, 1);
  EXPECT_EQ(objectAt(kMiddle), "") << "an interstitial that has not loaded does not show";
  ad->loadAd(AdRequest());
  seconds(0.6f);
  ad->show();
  EXPECT_FALSE(ad->isLoaded()) << "shown once per load";
  test::runFrames(world_, 2);
  EXPECT_EQ(diary_->pages, (std::vector<std::string>{"loaded", "opening"}));
  // Two points near the bottom corners and one near the middle; a graphic on top at each of them
  // means that the ad takes a touch there before the game does.
  for (const Vec2 p : {Vec2{5, 5}, Vec2{1350, 10}, kMiddle}) EXPECT_NE(objectAt(p), "") << p.x << ", " << p.y;
  EXPECT_EQ(objectAt(HouseAdViews::closeButtonCentre()), "HouseAdClose");

  tap(HouseAdViews::closeButtonCentre());
  EXPECT_EQ(diary_->pages, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_EQ(objectAt(kMiddle), "");
  // The load was spent by the first show, so this call adds no page and the count stays at three.
  ad->show();
  test::runFrames(world_, 2);
  EXPECT_EQ(diary_->pages.size(), 3u) << "a shown ad needs a new load";
}

// Reads the back key as a room's back handler does.
class BackKeyReader : public Component {
 public:
  // Press, hold and release are counted apart, so that a key leaking through in just one of these
  // forms still shows.
  void update() override {
    const Input& input = world().input();
    if (input.keyDown(Key::Escape)) ++presses;
    if (input.key(Key::Escape)) ++framesHeld;
    if (input.keyUp(Key::Escape)) ++releases;
  }
  int presses = 0, framesHeld = 0, releases = 0;
};

TEST_F(HouseAdsTest, TheBackKeyClosesAFullScreenAdAndNeverReachesTheGameUnderIt) {
  auto& reader = world_.createObject("Room").addComponent<BackKeyReader>();
  auto ad = ads().createInterstitial("unit");
  diary_->listen(*ad);
  ad->loadAd(AdRequest());
  seconds(0.6f);
  ad->show();
  test::runFrames(world_, 2);
  ASSERT_EQ(objectAt(kMiddle), "HouseAdPicture");

  // A real press lasts a few frames; none of it is the room's.
  world_.input().pushKey(Key::Escape, true);
  test::runFrames(world_, 4);
  world_.input().pushKey(Key::Escape, false);
  test::runFrames(world_, 2);
  EXPECT_EQ(diary_->pages, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_EQ(objectAt(kMiddle), "");
  // The counters only grow, so a sum of zero means that each of them is zero. A release that
  // slipped through after the ad had closed would be enough to fail this.
  EXPECT_EQ(reader.presses + reader.framesHeld + reader.releases, 0);

  // With no ad on the screen the back key is the room's again.
  world_.input().pushKey(Key::Escape, true);
  test::runFrames(world_, 2);
  world_.input().pushKey(Key::Escape, false);
  test::runFrames(world_, 1);
  EXPECT_EQ(reader.presses, 1);
  EXPECT_EQ(reader.releases, 1);
}

// Closing after 2 s gives no reward, while staying 0.2 s past kRewardSeconds gives one, and it
// must arrive before "closed".
TEST_F(HouseAdsTest, ARewardedAdRewardsOnlyWhenWatchedToTheEnd) {
  struct Case {
    float watched;
    std::vector<std::string> pages;
  } cases[] = {
      {2.0f, {"opening", "closed"}},
      {HouseAdViews::kRewardSeconds + 0.2f, {"opening", "reward", "closed"}},
  };
  for (const Case& c : cases) {
    // Showing an ad uses up its load, so each case needs a freshly loaded one.
    auto ad = loadedRewarded();
    ad->show();
    seconds(c.watched);
    tap(HouseAdViews::closeButtonCentre());
    EXPECT_EQ(diary_->pages, c.pages) << "watched " << c.watched << " s";
  }

  auto notLoaded = ads().createRewarded("reward-unit");
  diary_->pages.clear();
  diary_->listen(*notLoaded);
  // Unlike an interstitial, which stays silent here, a rewarded ad reports that it could not be
  // shown, so a game waiting for the reward hears an answer.
  notLoaded->show();
  test::runFrames(world_, 1);
  EXPECT_EQ(diary_->pages, std::vector<std::string>{std::string("failed to show: ") + HouseAdsBackend::kNotLoadedMessage});

  auto refused = loadedRewarded();
  // Set once the ad has loaded, so that the refusal comes from the show and not from a missing
  // load.
  scripted_->setShowFailure("Internal error");
  refused->show();
  test::runFrames(world_, 1);
  EXPECT_EQ(diary_->pages, std::vector<std::string>{"failed to show: Internal error"});
  EXPECT_EQ(objectAt(kMiddle), "");
}

TEST_F(HouseAdsTest, TappingAnAdLeavesTheGameOnlyWhenTheLinkGateAllows) {
  std::vector<std::string> asked;
  std::function<void()> letThrough;
  // The gate keeps the continuation instead of running it, like a question the player has not
  // answered yet. The test then decides when, and whether, the link opens.
  LinkOpener::setGate([&](const std::string& url, std::function<void()> open) {
    asked.push_back(url);
    letThrough = std::move(open);
  });
  auto ad = ads().createInterstitial("unit");
  diary_->listen(*ad);
  ad->loadAd(AdRequest());
  seconds(0.6f);
  ad->show();
  test::runFrames(world_, 2);
  tap(kMiddle);
  EXPECT_EQ(asked, std::vector<std::string>{HouseAdsBackend::kClickThroughLink});
  EXPECT_TRUE(LinkOpener::openedLinks().empty());
  test::runFrames(world_, 2);
  EXPECT_EQ(diary_->pages, (std::vector<std::string>{"loaded", "opening"})) << "nothing left the game yet";

  ASSERT_TRUE(letThrough);
  // Running the continuation opens the link, and the "left" event is looked for after the next
  // frame.
  letThrough();
  test::runFrames(world_, 1);
  EXPECT_EQ(LinkOpener::openedLinks(), std::vector<std::string>{HouseAdsBackend::kClickThroughLink});
  EXPECT_EQ(diary_->pages, (std::vector<std::string>{"loaded", "opening", "left"}));

  // A gate that answers after the SDK is gone finds nothing to tell.
  tap(kMiddle);
  // The second tap has put a new continuation in letThrough, and the backend it came from is
  // replaced before it runs. The page count must stay at three: loaded, opening, left.
  ads().useBackend(std::make_unique<ScriptedAdsBackend>());
  letThrough();
  test::runFrames(world_, 2);
  EXPECT_EQ(diary_->pages.size(), 3u);
}

TEST(OfflineAdsBackend, AnswersFromItsOwnThreadAtATimeItPicks) {
  test::prepareTestRuntime();
  World world;
  // The empty braces make all four delays zero, so the thread answers without a pause.
  auto backend = std::make_unique<OfflineAdsBackend>(OfflineAdsBackend::Timing{{}, {}, {}, {}}, 7);
  OfflineAdsBackend* offline = backend.get();
  world.service<MobileAds>().useBackend(std::move(backend));
  AdDiary& diary = world.createObject("Diary").addComponent<AdDiary>();
  auto ad = world.service<MobileAds>().createRewarded("unit");
  diary.listen(*ad);
  bool started = false;
  world.service<MobileAds>().initialize([&] { started = true; });
  ad->loadAd(AdRequest());
  // No frame runs during this wait, so the answers are queued but not delivered. The single frame
  // further down hands over both the start and the load.
  offline->waitForEvents();
  EXPECT_TRUE(diary.pages.empty() && !started) << "the SDK thread has answered, the game has not heard yet";
  test::runFrames(world, 1);
  EXPECT_TRUE(started);
  EXPECT_EQ(diary.pages, std::vector<std::string>{"loaded"});
}

// Many ads made, loaded, shown, closed and destroyed while the offline SDK's thread answers at
// its own pace: each ad that lives hears one answer per load, a destroyed one hears nothing more,
// and (under ThreadSanitizer) the SDK thread and the frame thread share nothing unguarded.
TEST(OfflineAdsBackend, ManyAdsComingAndGoingWhileItsThreadAnswers) {
  test::prepareTestRuntime();
  World world;
  using std::chrono::milliseconds;
  auto backend = std::make_unique<OfflineAdsBackend>(
      OfflineAdsBackend::Timing{milliseconds(0), milliseconds(0), milliseconds(2), milliseconds(1)}, 11);
  OfflineAdsBackend* offline = backend.get();
  MobileAds& ads = world.service<MobileAds>();
  ads.useBackend(std::move(backend));
  std::vector<std::shared_ptr<InterstitialAd>> kept;
  std::vector<int> loadedCount;
  constexpr int kAds = 300;
  // Destroyed ads are passed over: they never become loaded, and counting them would keep the
  // waiting loops below from ending.
  const auto waitingForLoad = [&kept] {
    return std::any_of(kept.begin(), kept.end(), [](const auto& a) { return !a->isDestroyed() && !a->isLoaded(); });
  };
  for (int i = 0; i < kAds; ++i) {
    auto ad = ads.createInterstitial("unit-" + std::to_string(i % 3));
    loadedCount.push_back(0);
    // The vector grows on each pass and may move its elements, so the callback holds the vector
    // and an index instead of a pointer to one counter.
    ad->loaded.subscribe([&loadedCount, i] { ++loadedCount[static_cast<size_t>(i)]; });
    ad->loadAd(AdRequest());
    // Ads 3, 7, 11 and so on go right after asking for a load, before a frame could deliver the
    // answer, so their count must stay at zero.
    if (i % 4 == 3) ad->destroy();
    test::runFrames(world, 1);
    kept.push_back(std::move(ad));
    if (i % 10 == 5) {
      // Every ad so far has its answer, then one is shown and closed while the rest go on.
      while (waitingForLoad()) {
        offline->waitForEvents();
        test::runFrames(world, 1);
      }
      kept.back()->show();
      test::runFrames(world, 1);
      offline->closeFullScreenAd();
      // The show spent the first load, so this second one makes the ad count as waiting again
      // until its new answer arrives.
      kept.back()->loadAd(AdRequest());
    }
  }
  while (waitingForLoad()) {
    offline->waitForEvents();
    test::runFrames(world, 1);
  }
  for (int i = 0; i < kAds; ++i) {
    const bool destroyed = i % 4 == 3;
    // Destroyed is tested first because the two patterns overlap: ad 15 is both destroyed and
    // picked for showing, and expects 0. Ad 5 expects 2 and ad 4 expects 1.
    const int loads = destroyed ? 0 : i % 10 == 5 ? 2 : 1;
    EXPECT_EQ(loadedCount[static_cast<size_t>(i)], loads) << "ad " << i;
  }
  // 300 less 75 leaves 225. The kept list still points to all 300 ads, so it is destroy() that
  // takes an ad off the backend's count, not the loss of its last pointer.
  EXPECT_EQ(offline->liveAds(), static_cast<size_t>(kAds - kAds / 4));
}

}  // namespace
}  // namespace mh
