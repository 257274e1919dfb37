/*
 * Sets up the menu and plays its title. start() shows the banner, resets the ad consent and starts
 * titleAnimation(), which enables the title's and the buttons' animators in turn and hands over to
 * bounceInTheAnimals(), whose end sets off flyTheBird(). Title pieces are looked up by name, and a
 * missing one is noted and skipped. ExitIsOk is shared with ExitPopUp and ConcentAndPolicy: while
 * it is false, the back key doesn't open the exit question.
 */
#include "shell/MainMenu.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

// Counted from start(), the title moves at 0.5 s, the buttons at 0.5 + 0.6 = 1.1 s, the animals
// from 1.6 to 2.1 s, and the bird lands at about 7.1 s.
constexpr float kTitleDelay = 0.5f;
constexpr float kButtonsDelay = 0.6f;
constexpr float kBounceDelay = 0.5f;
constexpr float kBounceSeconds = 0.5f;
constexpr Vec3 kAnimalsRest{0.0f, 0.079f, 0.0f};
constexpr float kFlightSeconds = 5.0f;
constexpr Vec3 kBirdRest{-2.21f, 2.31f, 0.0f};

void show(const Ref<GameObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

}  // namespace

void MainMenu::describe(Fields<MainMenu>& f) {
  f.field("PrivacyPolicyPanal", &MainMenu::PrivacyPolicyPanal);
  f.field("MainBtnsObject", &MainMenu::MainBtnsObject);
  f.method("Play", &MainMenu::Play);
  f.method("PrivacyBtn", &MainMenu::PrivacyBtn);
  f.method("PrivacyOkBtn", &MainMenu::PrivacyOkBtn);
  f.method("RateUs", &MainMenu::RateUs);
  f.classWide("ExitIsOk", &MainMenu::ExitIsOk);
}

void MainMenu::start() {
  if (Camera* camera = world().mainCamera()) camera->aspect = kCameraAspect;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
    ads->showBanner();
  } else {
    notes_.info("The menu has no ads manager: no banner");
  }
  // No consent is assumed at every visit: ads stay non-personalised until a grown-up accepts.
  Storage::settings().setInt(MobAdsNetwork::kConsentKey, 0);
  show(MainBtnsObject, true);
  startRoutine(titleAnimation());
}

Routine MainMenu::titleAnimation() {
  co_await wait(kTitleDelay);
  enableAnimatorOf(titleObject("TitleBg"), "TitleBg");
  co_await wait(kButtonsDelay);
  enableAnimatorOf(MainBtnsObject.get(), "the buttons");
  bounceInTheAnimals();
}

void MainMenu::bounceInTheAnimals() {
  GameObject* animals = titleObject("WarmANim");
  if (!animals) {
    // The bird otherwise waits for the animals' tween to complete; without animals there is no
    // tween, so it is started here.
    flyTheBird();
    return;
  }
  world()
      .tweens()
      .localMove(animals->transform(), kAnimalsRest, kBounceSeconds)
      .setDelay(kBounceDelay)
      .setEase(Ease::OutBounce, 0.5f, 0.5f)
      .onComplete([self = ref<MainMenu>()] {
        // The tween may finish after the menu is gone, so the menu is reached through its ref and
        // checked.
        if (MainMenu* menu = self.get()) menu->flyTheBird();
      });
}

void MainMenu::flyTheBird() {
  GameObject* bird = titleObject("Fly");
  if (!bird) return;
  world()
      .tweens()
      .localMove(bird->transform(), kBirdRest, kFlightSeconds)
      .setEase(Ease::Linear)
      .onComplete([landed = bird->ref()] {
        // Sitting on the chimney, the bird folds its wings.
        if (GameObject* b = landed.get())
          if (Animator* wings = b->getComponent<Animator>()) wings->setEnabled(false);
      });
}

GameObject* MainMenu::titleObject(std::string_view name) {
  GameObject* o = world().find(name);
  if (!o) notes_.info("The menu's title has no " + std::string(name) + "; that part of it stays still");
  return o;
}

void MainMenu::enableAnimatorOf(GameObject* object, std::string_view name) {
  // Silent here, because titleObject() has already noted a missing title piece.
  if (!object) return;
  if (Animator* animator = object->getComponent<Animator>()) {
    animator->setEnabled(true);
  } else {
    notes_.info("The menu's " + std::string(name) + " has no animator; it stays still");
  }
}

void MainMenu::Play() { world().scenes().loadScene(std::string(kSelectionScene)); }

void MainMenu::PrivacyBtn() {
  // Pairs with PrivacyOkBtn(), which sets it back; until then ExitPopUp ignores the back key.
  ExitIsOk = false;
  show(PrivacyPolicyPanal, true);
}

void MainMenu::PrivacyOkBtn() {
  ExitIsOk = true;
  show(PrivacyPolicyPanal, false);
}

void MainMenu::RateUs() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
    ads->RateUs();
  } else {
    notes_.info("The menu has no ads manager: the rate button has no store page to open");
  }
}

}  // namespace mh
