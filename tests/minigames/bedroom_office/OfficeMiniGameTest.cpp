// The office's button game as a child (and, at the end, a grown-up) plays it: the real scene,
// a finger through the input, the network pinned by the test.
#include "minigames/bedroom_office/OfficeMiniGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "minigames/bedroom_office/MiniGameTestSupport.h"
#include "minigames/bedroom_office/OfficeMiniGameDrag.h"
#include "minigames/common/GameAspect.h"
#include "minigames/common/TaskCelebration.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/NetworkReachability.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "shell/ParentalGate.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

std::string name(const char* family, int n) { return TaskCelebration::nameOf(family, n); }

// Each test starts in a freshly loaded office game. The helpers build on one another: carry()
// leaves the finger down, place() adds the release, placeAll() does all thirteen, and finishOnce()
// reloads the scene and plays it through.
class OfficeGame : public InteractionTest {
 public:
  void SetUp() override {
    InteractionTest::SetUp();
    LinkOpener::clearOpenedLinks();
    world.scenes().setReadInBackground(false);
    enter();
  }
  // The override is static and would otherwise pin the network for whichever test runs next.
  void TearDown() override { NetworkReachability::setOverride(std::nullopt); }

  void enter() {
    ASSERT_EQ(world.scenes().loadNow("OfficeMiniGame"), std::vector<std::string>{});
    world.frame(kFrame);
  }
  // Looked up by name at every call because enter() loads the scene again; do not keep a reference
  // from before a reload. The name must exist, as the result is dereferenced at once.
  GameObject& button(int n) { return *world.find(name("Btn", n)); }
  GameObject& socket(int n) { return *world.find(name("BtnSet", n)); }
  Vec3 at(GameObject& o) { return o.transform().position(); }
  int order(GameObject& o) { return o.getComponent<Renderer>()->sortingOrder(); }
  OfficeMiniGame& game() { return *world.findComponent<OfficeMiniGame>(); }
  bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
  // A matched button is hung under ItemsPick, so its child count is the number of buttons placed.
  int placed() { return world.find("ItemsPick")->transform().childCount(); }
  // The title springs up at once, stays and shrinks away: three seconds.
  void waitForPlay() { wait(3.1f); }
  // Presses the button's middle and moves in equal steps; with 6 steps the finger passes 1/6, 2/6
  // and so on, and the last step lands on the target itself. The finger stays down, so the caller
  // must release it.
  void carry(int n, Vec3 to, int steps = 6) {
    const Vec3 from = at(button(n));
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  void place(int n) {
    carry(n, at(socket(n)));
    release();
  }
  void placeAll() {
    for (int n = 1; n <= 13; ++n) place(n);
    wait(0.1f);
  }
  // A play to the end, from a fresh visit, with the network as given.
  void finishOnce(bool online) {
    // Pinned before the scene loads, so the whole visit sees the same network.
    NetworkReachability::setOverride(online);
    enter();
    waitForPlay();
    placeAll();
  }
  void tap(Vec2 screen) {
    pressScreen(screen);
    release();
  }
  // The rate card's buttons, in screen pixels: its star below the card's middle, its close
  // button in the card's top-right corner.
  static constexpr Vec2 kRate{680, 204};
  // Screen y grows upwards here. From the screen's middle at (680, 384), this point lies 246 px
  // right and 186 px up, while the star lies 180 px straight down.
  static constexpr Vec2 kLater{926, 570};

  // Tells a rate never stored (nullopt) from a stored 0, which getInt alone would not make plain.
  std::optional<int> storedRate() {
    if (!Storage::settings().hasKey(OfficeMiniGame::kRateKey)) return std::nullopt;
    return Storage::settings().getInt(OfficeMiniGame::kRateKey);
  }

  TempDataFolder data{"mh-office-game"};
};

TEST_F(OfficeGame, StartsWithTheTitleAtOnceAndNothingToTouchUntilItHasGone) {
  EXPECT_FLOAT_EQ(world.mainCamera()->aspect, GameAspect::kAspect);
  EXPECT_FALSE(shown(game().NextBtn));
  EXPECT_FALSE(shown(game().RatePopup));
  EXPECT_TRUE(game().Next);
  wait(0.2f);
  EXPECT_GT(world.find("Text")->transform().localScale().x, 0.2f) << "no reveal and no wait before the title";
  // Together with the 0.2 s above this makes 2.9 s, just short of the title's three, so the
  // buttons must not have their drag component yet.
  wait(2.7f);
  EXPECT_EQ(button(5).getComponent<OfficeMiniGameDrag>(), nullptr);
  const Vec3 home = at(button(5));
  carry(5, home + Vec3{0, 1, 0});
  release();
  EXPECT_EQ(at(button(5)), home);
  wait(0.2f);
  for (int n = 1; n <= 13; ++n) EXPECT_NE(button(n).getComponent<OfficeMiniGameDrag>(), nullptr) << n;
}

TEST_F(OfficeGame, AButtonSnapsIntoItsSocketTheMomentItReachesItAndGrowsToItsSizeWithABounce) {
  waitForPlay();
  GameObject& heart = button(1);
  const float loose = heart.transform().localScale().x;
  ASSERT_LT(loose, socket(1).transform().localScale().x) << "loose buttons lie smaller than their sockets";
  // Not quite on the socket: within the window, the snap puts it exactly there.
  carry(1, at(socket(1)) + Vec3{0.06f, -0.05f, 0});
  // carry() has not released the finger, so the match must have happened during the move. Losing
  // the drag component and the collider is what keeps a placed button from being picked up again.
  EXPECT_EQ(heart.getComponent<OfficeMiniGameDrag>(), nullptr) << "taken while the finger is still down";
  EXPECT_EQ(heart.getComponent<BoxCollider2D>(), nullptr);
  EXPECT_EQ(heart.transform().parent(), &world.find("ItemsPick")->transform());
  EXPECT_NEAR(glm::distance(at(heart), at(socket(1))), 0.0f, 1e-5f);
  EXPECT_EQ(order(heart), order(socket(1)));
  EXPECT_FALSE(CameraController::stop);
  float largest = 0;
  // The finger goes on moving far from the socket while the button grows; the button must neither
  // follow it nor at any frame become larger than the socket.
  for (int frame = 0; frame < 40; ++frame) {
    moveTo(Vec3{0, -2, 0});
    largest = std::max(largest, heart.transform().localScale().x);
  }
  release();
  EXPECT_NEAR(heart.transform().localScale().x, socket(1).transform().localScale().x, 1e-4f);
  EXPECT_LE(largest, socket(1).transform().localScale().x + 1e-4f) << "an out-bounce lands without overshooting";
  EXPECT_NEAR(glm::distance(at(heart), at(socket(1))), 0.0f, 1e-5f) << "no release handling follows";
  EXPECT_EQ(placed(), 1);
}

TEST_F(OfficeGame, AButtonLetGoElsewhereOrOverAnotherSocketGoesBackToItsPlaceAndOrder) {
  waitForPlay();
  const struct {
    const char* where;
    // The sockets' positions are known only once the scene runs, so each row holds a function that
    // works out its target from the fixture.
    Vec3 (*target)(OfficeGame&);
  } drops[] = {
      {"over the moon's socket", [](OfficeGame& g) { return g.at(g.socket(3)); }},
      {"just outside its own socket", [](OfficeGame& g) { return g.at(g.socket(2)) + Vec3{0.13f, 0, 0}; }},
      {"on the desk", [](OfficeGame&) { return Vec3{-3.5f, 2.6f, 0}; }},
  };
  // The same button is used in every round, so a place or order not properly restored would also
  // show in the next one. The second drop is 0.13 off in x, beyond the 0.1 window.
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.where);
    const Vec3 home = button(2).transform().localPosition();
    carry(2, drop.target(*this));
    EXPECT_EQ(order(button(2)), MatchDrag::kHeldOrder);
    release();
    EXPECT_EQ(button(2).transform().localPosition(), home);
    EXPECT_EQ(order(button(2)), 6);
  }
  EXPECT_EQ(placed(), 0);
}

// The window is a square, not a circle: (0.09, 0.09) matches although it is about 0.127 away,
// while (0.05, 0.11) fails on y alone. An offset of exactly 0.1 is already outside.
TEST(OfficeMatchWindow, StrictlyWithinATenthOnBothAxes) {
  const Vec3 socket{-2.4f, 1.35f, 0};
  const struct {
    Vec3 offset;
    bool match;
  } cases[] = {
      {{0.09f, 0.09f, 0}, true},  {{-0.09f, -0.09f, 0}, true}, {{0.1f, 0, 0}, false},
      {{0, -0.1f, 0}, false},     {{0.11f, 0, 0}, false},      {{0.05f, 0.11f, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchDrag::withinWindow(socket + c.offset, socket, OfficeMiniGameDrag::kMatchWindow), c.match)
        << c.offset.x << ", " << c.offset.y;
}

// A stored 0 counts as not yet rated, just like no stored value; 1 and 2 both keep the popup away.
// Offline it stays hidden whatever is stored.
TEST_F(OfficeGame, TheEndShowsNextAndTheRatePopupOnlyWhenOnlineAndNotYetRated) {
  const struct {
    bool online;
    std::optional<int> rate;
    bool popup;
  } cases[] = {
      {true, std::nullopt, true}, {true, 0, true},  {true, 1, false},          {true, 2, false},
      {false, std::nullopt, false}, {false, 0, false}, {false, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.online ? "online" : "offline") + ", rate " +
                 (c.rate ? std::to_string(*c.rate) : std::string("never stored")));
    // Deleting the settings file and then setting the same folder again drops the previous case's
    // rate, which the rows with no stored rate depend on.
    std::filesystem::remove(Storage::dataFolder() / Storage::kSettingsFileName);
    Storage::setDataFolder(Storage::dataFolder());
    if (c.rate) Storage::settings().setInt(OfficeMiniGame::kRateKey, *c.rate);
    finishOnce(c.online);
    EXPECT_TRUE(shown(game().NextBtn));
    EXPECT_EQ(shown(game().RatePopup), c.popup);
    EXPECT_FALSE(game().Next) << "the end ran";
    EXPECT_EQ(storedRate(), c.rate) << "finishing stores nothing";
    // The network coming or going afterwards changes nothing: the end ran once.
    NetworkReachability::setOverride(!c.online);
    wait(0.5f);
    EXPECT_EQ(shown(game().RatePopup), c.popup);
  }
}

// Later writes no rate, and that is why the second finish, after a full reload, finds the same
// conditions as the first.
TEST_F(OfficeGame, LaterClosesThePopupForNowSoTheNextFinishAsksAgain) {
  finishOnce(true);
  ASSERT_TRUE(shown(game().RatePopup));
  tap(kLater);
  EXPECT_FALSE(shown(game().RatePopup));
  EXPECT_TRUE(shown(game().NextBtn));
  EXPECT_EQ(storedRate(), std::nullopt);
  finishOnce(true);
  EXPECT_TRUE(shown(game().RatePopup));
}

TEST_F(OfficeGame, RateStoresTheAnswerAndOpensTheStorePageOnlyPastTheParentalGate) {
  finishOnce(true);
  tap(kRate);
  EXPECT_FALSE(shown(game().RatePopup));
  // The rate is stored while the gate is still open, before any link has been opened.
  EXPECT_EQ(storedRate(), 1);
  ParentalGate* gate = ParentalGate::instance.get();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->isOpen) << "a grown-up is asked first";
  EXPECT_TRUE(LinkOpener::openedLinks().empty());
  // Enters the gate's own answer digit by digit, first digit first: 42 would press 4, then 2.
  // Subtracting '0' turns the character into its number.
  for (char digit : std::to_string(gate->answer)) gate->PressDigit(digit - '0');
  EXPECT_EQ(LinkOpener::openedLinks(), std::vector<std::string>{"market://details?id=com.meadowhouse.game"});
  // Rated once: later finishes show only Next, online or not.
  for (bool online : {true, false}) {
    // The online round is the telling one, since without the stored 1 it would show the popup;
    // offline hides it in any case.
    finishOnce(online);
    EXPECT_TRUE(shown(game().NextBtn));
    EXPECT_FALSE(shown(game().RatePopup)) << (online ? "online" : "offline");
  }
}

TEST_F(OfficeGame, NextLeadsOnWhileTheCardIsStillUp) {
  finishOnce(true);
  // The card leaves Next uncovered, so either may come first.
  ASSERT_TRUE(shown(game().RatePopup));
  expectNextLeadsToTheRoomSelection(world, "OfficeMiniGame");
}

}  // namespace
}  // namespace mh::test
