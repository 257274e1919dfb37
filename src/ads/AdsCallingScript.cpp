#include "ads/AdsCallingScript.h"

#include <string>

#include "ads/MobAdsNetwork.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace mh {

namespace {
// The manager lives across scenes; without one (a scene tried on its own) the buttons do nothing.
MobAdsNetwork* manager() { return MobAdsNetwork::instance.get(); }

void show(const Ref<Text>& label, int value) {
  if (Text* t = label.get()) t->text = std::to_string(value);
}
}  // namespace

void AdsCallingScript::describe(Fields<AdsCallingScript>& f) {
  f.field("successCount", &AdsCallingScript::successCount);
  f.field("failCOunt", &AdsCallingScript::failCOunt);
  f.state("success", &AdsCallingScript::success);
  f.state("fails", &AdsCallingScript::fails);
  f.method("InitializeAds", &AdsCallingScript::InitializeAds);
  f.method("ShowIntersitial", &AdsCallingScript::ShowIntersitial);
  f.method("ShowBanner", &AdsCallingScript::ShowBanner);
  f.method("HideBanner", &AdsCallingScript::HideBanner);
  f.method("ShowRewardedAd", &AdsCallingScript::ShowRewardedAd);
  f.method("RewardSuccessfull", &AdsCallingScript::RewardSuccessfull);
  f.method("RewardFailed", &AdsCallingScript::RewardFailed);
}

void AdsCallingScript::InitializeAds() {
  if (MobAdsNetwork* m = manager()) m->InitializeAds();
  // The counts start again with the labels, so the next outcome shows as 1, not as the old count.
  success = 0;
  fails = 0;
  show(successCount, success);
  show(failCOunt, fails);
}

void AdsCallingScript::ShowIntersitial() {
  if (MobAdsNetwork* m = manager()) m->ShowInterstitial();
}

void AdsCallingScript::ShowBanner() {
  if (MobAdsNetwork* m = manager()) m->showBanner();
}

void AdsCallingScript::HideBanner() {
  if (MobAdsNetwork* m = manager()) m->HideBanner();
}

void AdsCallingScript::ShowRewardedAd() {
  MobAdsNetwork* m = manager();
  if (!m) return;
  // The ad may end after this panel's scene has gone; the outcome then has no one to count it.
  m->ShowRewardedAd(
      [self = ref<AdsCallingScript>()] {
        if (AdsCallingScript* panel = self.get()) panel->RewardSuccessfull();
      },
      [self = ref<AdsCallingScript>()] {
        if (AdsCallingScript* panel = self.get()) panel->RewardFailed();
      });
}

void AdsCallingScript::RewardSuccessfull() {
  ++success;
  show(successCount, success);
}

void AdsCallingScript::RewardFailed() {
  ++fails;
  show(failCOunt, fails);
}

}  // namespace mh
