/*
 * Keeps the privacy and advertising choices in the settings and shows or hides their two panels.
 * Accept and Decline both end in choose(), which stores 1 or 0, hides the consent panel and starts
 * the ads. Opening the privacy panel clears MainMenu::ExitIsOk, which keeps ExitPopUp from
 * opening, and closing it sets the flag again.
 */
#include "shell/ConcentAndPolicy.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "shell/MainMenu.h"
#include "shell/ParentalGate.h"

namespace mh {
namespace {

void show(const Ref<GameObject>& o, bool visible) {
  // An unset reference is skipped, so a scene may leave a panel out.
  if (o) o->setActive(visible);
}

}  // namespace

void ConcentAndPolicy::describe(Fields<ConcentAndPolicy>& f) {
  f.field("consentPanel", &ConcentAndPolicy::consentPanel);
  f.field("privacyPanel", &ConcentAndPolicy::privacyPanel);
  f.method("Accept", &ConcentAndPolicy::Accept);
  f.method("Decline", &ConcentAndPolicy::Decline);
  f.method("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy);
  f.method("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
}

void ConcentAndPolicy::start() {
  Settings& settings = Storage::settings();
  settings.setInt(kPrivacyKey, 1);
  if (settings.getInt(kPrivacyKey) != 1) return;
  show(privacyPanel, false);
  MainMenu::ExitIsOk = true;
  initializeAds();
}

void ConcentAndPolicy::Accept() {
  // A small child must not say yes for the family: the choice waits for a grown-up's answer.
  ParentalGate* gate = ParentalGate::instance.get();
  if (gate && gate->isActiveAndEnabled()) {
    // The answer may come after the menu has gone, so the callback holds a ref and does nothing if
    // the panel no longer exists.
    gate->Ask([self = ref<ConcentAndPolicy>()] {
      if (ConcentAndPolicy* panel = self.get()) panel->choose(1);
    });
    return;
  }
  choose(1);
}

void ConcentAndPolicy::Decline() { choose(0); }

void ConcentAndPolicy::choose(int consent) {
  // Stored before the ads are started, so the new choice is already in the settings by then.
  Storage::settings().setInt(MobAdsNetwork::kConsentKey, consent);
  show(consentPanel, false);
  initializeAds();
}

void ConcentAndPolicy::ShowPrivacy() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  show(privacyPanel, true);
  MainMenu::ExitIsOk = false;
}

void ConcentAndPolicy::PrivacyOkay() {
  Storage::settings().setInt(kPrivacyKey, 1);
  show(privacyPanel, false);
  initializeAds();
  MainMenu::ExitIsOk = true;
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->showBanner();
}

void ConcentAndPolicy::initializeAds() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
    ads->InitializeAds();
  } else {
    notes_.info("The consent panel has no ads manager to start");
  }
}

}  // namespace mh
