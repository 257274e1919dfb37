#pragma once
// The ads test panel: buttons that call the ads manager, and two labels that count the
// rewarded ad's outcomes.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class Text;

class AdsCallingScript : public Component {
 public:
  static constexpr const char* kTypeName = "AdsCallingScript";
  static void describe(Fields<AdsCallingScript>& f);

  int success = 0;
  int fails = 0;
  Ref<Text> successCount;
  Ref<Text> failCOunt;

  // Starts the ads and counts again from "0".
  void InitializeAds();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  // Asks for the rewarded ad; its outcome is counted by the two methods below.
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();
};

}  // namespace mh
