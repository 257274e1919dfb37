// The menu as a child and a parent meet it: the title coming in on its schedule at every visit,
// Play, the rate star past the parental gate, the grown-ups' privacy panel and the ads choice
// that is asked anew at every visit.
#include "shell/MainMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "shell/ConcentAndPolicy.h"
#include "shell/ParentalGate.h"
#include "shell/WayInFixture.h"

namespace mh::test {
namespace {

// Scene paths run from the root object down, joined by slashes, and tapUi, shown and object look
// things up by them. An object renamed or moved in the menu scene needs its path changed here too.
constexpr const char* kPlay = "MainMenu/UI/Buttons/Play";
constexpr const char* kRate = "MainMenu/UI/Buttons/Rate";
constexpr const char* kPrivacyButton = "MainMenu/UI/Buttons/Privacy";
constexpr const char* kPanel = "MainMenu/GrownUps/PrivacyPanel";
constexpr const char* kConsent = "MainMenu/GrownUps/PrivacyPanel/Card/Consent";
constexpr const char* kAccept = "MainMenu/GrownUps/PrivacyPanel/Card/Consent/Accept";
constexpr const char* kDecline = "MainMenu/GrownUps/PrivacyPanel/Card/Consent/Decline";
constexpr const char* kOkay = "MainMenu/GrownUps/PrivacyPanel/Card/Okay";
// The ads have started and the first of each kind has loaded.
constexpr float kAdsLoaded = ScriptedAdsBackend::kInitializeSeconds + ScriptedAdsBackend::kLoadSeconds + 0.1f;

class Menu : public WayIn {
 protected:
  // The component is used without a check, so the path must name an object that carries an
  // Animator.
  bool animatorOn(std::string_view path) { return object(path).getComponent<Animator>()->enabled(); }
  Vec3 at(std::string_view path) { return object(path).transform().localPosition(); }
  // The "npa" extra of every load the SDK was asked for since `from`.
  std::vector<std::optional<std::string>> npaSince(std::size_t from) {
    std::vector<std::optional<std::string>> extras;
    // The caller notes loads().size() before acting and passes it as `from`, so older requests
    // stay out. With nothing loaded since, the list is empty and a loop over it checks nothing,
    // which is why the callers first assert that the count has grown.
    for (std::size_t i = from; i < sdk->loads().size(); ++i) extras.push_back(sdk->loads()[i].request.extra("npa"));
    return extras;
  }
  // Shows the loaded interstitial and closes it, so the manager asks for the next one.
  void watchAnInterstitial() {
    MobAdsNetwork::instance->ShowInterstitial();
    wait(0.1f);
    sdk->closeFullScreenAd();
    wait(0.1f);
  }
  // A failed ASSERT in here ends this helper only; the calling test runs on.
  void backToTheMenu() {
    tapUi(kPlay);
    ASSERT_TRUE(waitFor("Selection"));
    pressBack();
    ASSERT_TRUE(waitFor("MainMenu"));
  }
};

TEST_F(Menu, TheTitleComesInOnTheSameScheduleAtEveryVisit) {
  enter("MainMenu");
  // Counted from arrival, the title starts at about 0.5 s, the buttons at 1.1, the bounce at 1.6,
  // the bird at 2.1 when the animals are down, and the bird perches at 7.1. The waits add up to
  // 0.45, 0.55, 1.05, 1.15, 1.55, 2.0, 2.2, 7.0 and 7.2 s, so the checks stand 0.05 or 0.1 s from
  // the moment they concern. Changing one wait shifts every later check.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    // Both places are read before any time passes, and anew at each visit, so the later
    // comparisons show whether this visit's own animation has begun.
    const Vec3 animalsAbove = at("MainMenu/WarmANim");
    const Vec3 birdAway = at("MainMenu/Fly");
    EXPECT_GT(animalsAbove.y, 3.0f) << "the animals wait above the view";
    wait(0.45f);
    EXPECT_FALSE(animatorOn("MainMenu/UI/TitleBg"));
    wait(0.1f);
    EXPECT_TRUE(animatorOn("MainMenu/UI/TitleBg")) << "half a second in";
    EXPECT_FALSE(animatorOn("MainMenu/UI/Buttons"));
    wait(0.5f);
    EXPECT_FALSE(animatorOn("MainMenu/UI/Buttons"));
    wait(0.1f);
    EXPECT_TRUE(animatorOn("MainMenu/UI/Buttons")) << "0.6 s after the title";
    wait(0.4f);
    EXPECT_EQ(at("MainMenu/WarmANim"), animalsAbove) << "the bounce waits half a second";
    wait(0.45f);
    EXPECT_LT(at("MainMenu/WarmANim").y, 3.0f) << "bouncing in";
    EXPECT_EQ(at("MainMenu/Fly"), birdAway) << "the bird waits until the animals are down";
    wait(0.2f);
    EXPECT_NEAR(at("MainMenu/WarmANim").y, 0.079f, 1e-4f) << "down half a second after the bounce began";
    EXPECT_NE(at("MainMenu/Fly"), birdAway) << "and the bird is on its way";
    wait(4.8f);
    EXPECT_TRUE(animatorOn("MainMenu/Fly")) << "still flapping just before the chimney";
    wait(0.2f);
    const Vec3 perched = at("MainMenu/Fly");
    EXPECT_NEAR(perched.x, -2.21f, 1e-4f);
    EXPECT_NEAR(perched.y, 2.31f, 1e-4f);
    EXPECT_FALSE(animatorOn("MainMenu/Fly")) << "five seconds' flight, then the wings rest";
    // Leaving and coming back loads the menu again, so the second pass starts its clock from a
    // fresh arrival.
    backToTheMenu();
  }
}

TEST_F(Menu, PlayLeadsToTheRoomSelectionAtTheNextFrame) {
  enter("MainMenu");
  // Play is called directly, without a tap, so the single frame that follows is all the time the
  // change of scene gets.
  object("MainMenu").getComponent<MainMenu>()->Play();
  world.frame(kFrame);
  EXPECT_EQ(world.scenes().activeSceneName(), "Selection");
}

// No consent is assumed at any visit: every request is non-personalised until a grown-up says
// yes, and a yes lasts until the menu comes again.
TEST_F(Menu, ConsentIsNoneAtEveryVisitAndEveryRequestNonPersonalisedUntilAccept) {
  // A yes is stored before the menu loads, so the 0 read after entering can only come from the
  // menu resetting it.
  Storage::settings().setInt(MobAdsNetwork::kConsentKey, 1);
  enter("MainMenu");
  EXPECT_EQ(stored("ConsentSet"), 0) << "a choice from before is not taken for granted";
  wait(kAdsLoaded);
  EXPECT_EQ(sdk->mediationConsent(), false);
  ASSERT_EQ(sdk->loads().size(), 3u) << "started by the consent component, without waiting for a choice";
  for (const auto& npa : npaSince(0)) EXPECT_EQ(npa, "1");

  tapUi(kPrivacyButton);
  tapUi(kAccept);
  answerTheGate();
  EXPECT_EQ(stored("ConsentSet"), 1);
  // Consent shows only in requests made after it was given. The count is taken first, then an
  // interstitial is shown and closed to bring about a new request to look at.
  std::size_t before = sdk->loads().size();
  watchAnInterstitial();
  ASSERT_GT(sdk->loads().size(), before);
  for (const auto& npa : npaSince(before)) EXPECT_EQ(npa, std::nullopt) << "personalised once accepted";

  tapUi(kOkay);
  backToTheMenu();
  EXPECT_EQ(stored("ConsentSet"), 0);
  // The wait comes before the count, so loads made on returning to the menu are left out and only
  // those after the closed interstitial are judged.
  wait(kAdsLoaded);
  before = sdk->loads().size();
  watchAnInterstitial();
  ASSERT_GT(sdk->loads().size(), before);
  for (const auto& npa : npaSince(before)) EXPECT_EQ(npa, "1") << "back to non-personalised at the next visit";
}

TEST_F(Menu, AYesToPersonalisedAdsWaitsForAGrownUpWhileANoNeedsNone) {
  enter("MainMenu");
  tapUi(kPrivacyButton);
  ASSERT_TRUE(shown(kConsent));
  tapUi(kAccept);
  ASSERT_TRUE(ParentalGate::instance->isOpen) << "a sum in words first";
  EXPECT_EQ(stored("ConsentSet"), 0);
  ParentalGate::instance->Close();
  EXPECT_EQ(stored("ConsentSet"), 0) << "a closed gate says nothing";
  EXPECT_TRUE(shown(kConsent)) << "and the question stays";

  // The stored value is 0 before and after a no, so it can't show that the tap was taken. The
  // question giving way to the thanks does.
  tapUi(kDecline);
  EXPECT_FALSE(ParentalGate::instance->isOpen);
  EXPECT_EQ(stored("ConsentSet"), 0);
  EXPECT_FALSE(shown(kConsent)) << "answered";
  EXPECT_TRUE(shown("MainMenu/GrownUps/PrivacyPanel/Card/Thanks"));
}

TEST_F(Menu, ThePrivacyPanelHidesTheBannerAndKeepsTheBackKeyFromAskingToLeave) {
  enter("MainMenu");
  // The banner exists only once the ads have started, and the checks below use it directly.
  wait(kAdsLoaded);
  ASSERT_TRUE(MobAdsNetwork::bannerView);
  EXPECT_FALSE(MobAdsNetwork::bannerView->isHidden());
  EXPECT_FALSE(shown(kPanel)) << "never open at start";
  EXPECT_EQ(stored("Privacy"), 1);
  // ExitIsOk is a static of MainMenu that follows the panel: true while it is closed, false while
  // it is open. That is what keeps the exit card away when back is pressed below.
  EXPECT_TRUE(MainMenu::ExitIsOk);

  tapUi(kPrivacyButton);
  EXPECT_TRUE(shown(kPanel));
  EXPECT_TRUE(MobAdsNetwork::bannerView->isHidden());
  EXPECT_FALSE(MainMenu::ExitIsOk);
  pressBack(10);
  EXPECT_FALSE(shown("MainMenu/Exit/ExitCard"));

  tapUi(kOkay);
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(MobAdsNetwork::bannerView->isHidden());
  EXPECT_TRUE(MainMenu::ExitIsOk);

  // The menu's own pair does the same for the flag and the panel.
  MainMenu& menu = *object("MainMenu").getComponent<MainMenu>();
  // These calls skip the buttons, and only the panel and the flag are checked after them, not the
  // banner.
  menu.PrivacyBtn();
  EXPECT_TRUE(shown(kPanel));
  EXPECT_FALSE(MainMenu::ExitIsOk);
  menu.PrivacyOkBtn();
  EXPECT_FALSE(shown(kPanel));
  EXPECT_TRUE(MainMenu::ExitIsOk);
}

TEST_F(Menu, TheRateStarOpensTheStorePageOnlyPastTheParentalGate) {
  enter("MainMenu");
  tapUi(kRate);
  EXPECT_TRUE(LinkOpener::openedLinks().empty());
  answerTheGate();
  // This has to stop the test on failure, because the next line reads the first element.
  ASSERT_EQ(LinkOpener::openedLinks().size(), 1u);
  EXPECT_EQ(LinkOpener::openedLinks()[0], "market://details?id=com.meadowhouse.game");
}

TEST_F(Menu, TheBackKeyShutsTheParentalGateAndAsksNothingElse) {
  enter("MainMenu");
  // The second pass repeats everything on a freshly loaded menu, to show that the gate and the
  // exit card still take turns after a return.
  for (int visit = 0; visit < 2; ++visit) {
    tapUi(kRate);
    ASSERT_TRUE(ParentalGate::instance->isOpen);
    // One press must do one thing: it shuts the gate, and the same press must not go on to raise
    // the exit card.
    pressBack(5);
    EXPECT_FALSE(ParentalGate::instance->isOpen) << "visit " << visit;
    EXPECT_FALSE(shown("MainMenu/Exit/ExitCard")) << "visit " << visit;
    EXPECT_TRUE(LinkOpener::openedLinks().empty());
    // Once the gate is shut, the back key asks to leave again.
    pressBack();
    EXPECT_TRUE(shown("MainMenu/Exit/ExitCard")) << "visit " << visit;
    // The card is answered with No before Play is tapped for the next pass. The last pass leaves
    // it open, as the test ends there.
    if (visit == 0) {
      tapUi("MainMenu/Exit/ExitCard/No");
      backToTheMenu();
    }
  }
}

}  // namespace
}  // namespace mh::test
