/*
 * Opens the leave-the-game question when the back key is down and the menu allows it. update()
 * polls the key, and MainMenu::ExitIsOk, which opening the privacy panel clears, decides whether
 * the question may appear. YesButton() quits the world, while NoButton() hides the question and
 * brings the menu's buttons back.
 */
#include "shell/ExitPopUp.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "shell/MainMenu.h"

namespace mh {
namespace {

void show(const Ref<GameObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

bool shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

void ExitPopUp::describe(Fields<ExitPopUp>& f) {
  f.field("ExitPopBg", &ExitPopUp::ExitPopBg);
  f.field("playOfMainPage", &ExitPopUp::playOfMainPage);
  f.field("rateOfMainPage", &ExitPopUp::rateOfMainPage);
  f.field("blackTexture", &ExitPopUp::blackTexture);
  f.field("PrivacyOfMainPage", &ExitPopUp::PrivacyOfMainPage);
  f.field("PrivacyPanel", &ExitPopUp::PrivacyPanel);
  f.field("buttonAudioSource", &ExitPopUp::buttonAudioSource);
  f.field("buttonClickSound", &ExitPopUp::buttonClickSound);
  f.method("YesButton", &ExitPopUp::YesButton);
  f.method("NoButton", &ExitPopUp::NoButton);
}

void ExitPopUp::start() {
  show(ExitPopBg, false);
  show(blackTexture, false);
  // A key already down here is ignored until update() has seen it released once.
  pressFromBefore_ = world().input().key(Key::Escape);
}

void ExitPopUp::update() {
  const bool held = world().input().key(Key::Escape);
  if (!held) pressFromBefore_ = false;
  // The key is read as held, not as newly pressed, so the check for a visible question stops it
  // from opening again every frame. An unset ExitPopBg also ends here, before the Play button is
  // hidden with no question to answer.
  if (!held || pressFromBefore_ || !MainMenu::ExitIsOk || !ExitPopBg || shown(ExitPopBg)) return;
  Log::info("Exit Button Pressed");
  show(ExitPopBg, true);
  show(blackTexture, true);
  show(PrivacyPanel, false);
  show(playOfMainPage, false);
}

void ExitPopUp::YesButton() {
  click();
  world().quit();
}

void ExitPopUp::NoButton() {
  click();
  MainMenu::ExitIsOk = true;
  show(ExitPopBg, false);
  show(blackTexture, false);
  show(playOfMainPage, true);
  show(PrivacyOfMainPage, true);
}

void ExitPopUp::click() {
  if (AudioSource* source = buttonAudioSource.get(); source && buttonClickSound) source->playOneShot(buttonClickSound);
}

}  // namespace mh
