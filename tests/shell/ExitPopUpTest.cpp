// The question the back key asks on the menu: once however long the key is held, No brings the
// menu back, Yes leaves the game, and a press that led to the menu from the room selection does
// not ask at once.
#include "shell/ExitPopUp.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "shell/MainMenu.h"
#include "shell/ParentalGate.h"
#include "shell/WayInFixture.h"
#include "support/LogLines.h"
#include "support/SoundRecorder.h"

namespace mh::test {
namespace {

constexpr const char* kCard = "MainMenu/Exit/ExitCard";
constexpr const char* kDim = "MainMenu/Exit/Dim";
constexpr const char* kPlay = "MainMenu/UI/Buttons/Play";
constexpr const char* kPrivacyButton = "MainMenu/UI/Buttons/Privacy";
constexpr const char* kAsked = "Exit Button Pressed";

class ExitQuestion : public WayIn {
 protected:
  void SetUp() override {
    WayIn::SetUp();
    enter("MainMenu");
  }
};

TEST_F(ExitQuestion, HoldingTheBackKeyAsksOnce) {
  EXPECT_FALSE(shown(kCard));
  EXPECT_FALSE(shown(kDim));
  pressBack(90);
  EXPECT_EQ(countLogged(kAsked), 1) << "a second and a half held, one question";
  EXPECT_TRUE(shown(kCard));
  EXPECT_TRUE(shown(kDim));
  EXPECT_FALSE(shown(kPlay));
  EXPECT_TRUE(shown(kPrivacyButton));
  pressBack();
  EXPECT_EQ(countLogged(kAsked), 1) << "another press while it asks changes nothing";
}

TEST_F(ExitQuestion, NoBringsBackPlayAndTheKeyCanAskAgain) {
  pressBack();
  tapUi("MainMenu/Exit/ExitCard/No");
  EXPECT_FALSE(shown(kCard));
  EXPECT_FALSE(shown(kDim));
  EXPECT_TRUE(shown(kPlay));
  EXPECT_TRUE(shown(kPrivacyButton));
  EXPECT_TRUE(MainMenu::ExitIsOk);
  EXPECT_EQ(sounds->count("Shared/Pop"), 1) << "the button's click";
  EXPECT_FALSE(world.quitRequested());
  pressBack();
  EXPECT_EQ(countLogged(kAsked), 2);
  EXPECT_TRUE(shown(kCard));
}

TEST_F(ExitQuestion, YesLeavesTheGame) {
  pressBack();
  tapUi("MainMenu/Exit/ExitCard/Yes");
  EXPECT_TRUE(world.quitRequested());
  EXPECT_EQ(sounds->count("Shared/Pop"), 1);
}

TEST_F(ExitQuestion, TheQuestionCoversTheMenuSoNothingBehindItTakesATouch) {
  pressBack();
  tapUi(kPrivacyButton);
  EXPECT_FALSE(shown("MainMenu/GrownUps/PrivacyPanel"));
  tapUi("MainMenu/UI/Buttons/Rate");
  EXPECT_FALSE(ParentalGate::instance->isOpen);
}

// A real press lasts several frames; the room selection goes back to the menu on the first of
// them, and the rest of that press must not ask to leave the game as well.
TEST_F(ExitQuestion, APressThatLedHereFromTheSelectionDoesNotAskAtOnce) {
  tapUi(kPlay);
  ASSERT_TRUE(waitFor("Selection"));
  pressBack(12);
  ASSERT_EQ(world.scenes().activeSceneName(), "MainMenu");
  EXPECT_EQ(countLogged(kAsked), 0);
  EXPECT_FALSE(shown(kCard));
  pressBack();
  EXPECT_EQ(countLogged(kAsked), 1) << "the next press asks";
}

}  // namespace
}  // namespace mh::test
