/*
 * Runs the loading screen between two scenes. LoadScene() puts the wanted number in the class-wide
 * SceneNumber, which outlives the scene change, and loads the screen; start() then empties the bar
 * and update() fills it by time, not by real loading progress. Once the bar is full, the fade and
 * the load of the chosen scene are started a single time.
 */
#include "shell/LoadingScene.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ScreenFader.h"

namespace mh {
namespace {

// Indexed from 0, so a number is one less than the digit in the name: 2 gives 3.CropFieldScene,
// while -1 and 8 give none.
constexpr std::array<std::string_view, 8> kLoadingTable = {
    "1.MainScene",      "2.SelectionScene",  "3.CropFieldScene", "4.FarmHouseScene",
    "5.CowBarnScene",   "6.HorseStableScene", "7.HenShedIndoor",  "8.HenShedOutdoorScene"};

// "f0": no decimals, halves away from zero.
std::string wholePercent(float fill) { return std::to_string(std::lround(fill * 100.0f)); }

}  // namespace

void LoadingScene::describe(Fields<LoadingScene>& f) {
  f.field("LoadingBar", &LoadingScene::LoadingBar);
  f.field("percentageText", &LoadingScene::percentageText);
  f.field("iconToMove", &LoadingScene::iconToMove);
  f.field("startingPosition", &LoadingScene::startingPosition);
  f.field("endingPosition", &LoadingScene::endingPosition);
  f.state("LoadingTime", &LoadingScene::LoadingTime);
  f.state("barFilled", &LoadingScene::barFilled);
  f.classWide("SceneNumber", &LoadingScene::SceneNumber);
}

std::optional<std::string_view> LoadingScene::sceneFor(int sceneNumber) {
  if (sceneNumber < 0 || sceneNumber >= static_cast<int>(kLoadingTable.size())) return std::nullopt;
  return kLoadingTable[static_cast<std::size_t>(sceneNumber)];
}

void LoadingScene::LoadScene(int sceneNumber) {
  SceneNumber = sceneNumber;
  World::current().scenes().loadSceneAsync(std::string(kSceneName));
}

void LoadingScene::start() {
  if (LoadingBar) LoadingBar->setFillAmount(0);
  barFilled = false;
  LoadingTime = 0.6f;
}

void LoadingScene::update() {
  if (!LoadingBar) {
    notes_.info("The loading screen has no bar; it stays where it is");
    return;
  }
  const float fill = LoadingBar->fillAmount();
  if (fill < 1.0f) {
    // At 0.6 per second the bar takes 1 / 0.6, about 1.67 s, whatever the frame rate.
    LoadingBar->setFillAmount(fill + LoadingTime * world().clock().deltaTime());
  } else if (!barFilled) {
    // update() can run again while the next scene loads, so this flag keeps the fade and the load
    // from starting twice.
    barFilled = true;
    if (ScreenFader* fader = ScreenFader::instance.get()) {
      fader->FadingDirection = 1;
    } else {
      notes_.info("The loading screen has no fader; the next scene comes without a fade");
    }
    goToNextScene();
  }
  showProgress(LoadingBar->fillAmount());
}

void LoadingScene::showProgress(float fill) {
  if (iconToMove) {
    const Vec3 at = iconToMove->localPosition();
    // With a start of -4 and an end of 4, a fill of 0.25 puts the icon at x = -4 + 0.25 * 8 = -2;
    // y is kept and z becomes 0.
    iconToMove->setLocalPosition({startingPosition + fill * (endingPosition - startingPosition), at.y, 0.0f});
  }
  if (percentageText) percentageText->text = "Loading: " + wholePercent(fill) + "%";
}

void LoadingScene::goToNextScene() {
  Log::info(".....................Loading The Desired Scene.....................");
  // A number outside the table loads nothing.
  if (const auto scene = sceneFor(SceneNumber)) world().scenes().loadSceneAsync(std::string(*scene));
}

}  // namespace mh
