#pragma once
// The grown-ups' panels of the menu: the privacy panel (what the game keeps and shows) and, on
// it, the advertising choice. The choice is asked anew at every visit of the menu, and a "yes"
// to personalised ads is a grown-up's to give, so Accept passes the parental gate first.
#include <string_view>

#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class ConcentAndPolicy : public Component {
 public:
  static constexpr const char* kTypeName = "ConcentAndPolicy";
  static void describe(Fields<ConcentAndPolicy>& f);

  static constexpr std::string_view kPrivacyKey = "Privacy";

  // Scene data.
  Ref<GameObject> consentPanel;
  Ref<GameObject> privacyPanel;

  void start() override;

  // Personalised ads, once a grown-up has passed the gate.
  void Accept();
  // Non-personalised ads.
  void Decline();
  // Opens the privacy panel (the banner steps aside; the back key leaves the game alone).
  void ShowPrivacy();
  // Closes the privacy panel and brings the banner back.
  void PrivacyOkay();

 private:
  void choose(int consent);
  void initializeAds();
  LogOnce notes_;
};

}  // namespace mh
