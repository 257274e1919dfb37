#pragma once
// The office's button game ("OfficeMiniGame"): after the picture title, each of the thirteen
// loose keys can be dragged into its own socket of the toy keyboard. Once all are in, the Next
// button shows, and, when the device is online and no one has pressed rate yet, the rate-us
// popup for the grown-ups (its store link passes the parental gate). No timer, no score, no way
// to fail; only the stored "rate" outlives the game.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class OfficeMiniGame : public Component {
 public:
  static constexpr const char* kTypeName = "OfficeMiniGame";
  static void describe(Fields<OfficeMiniGame>& f);

  static constexpr int kButtons = 13;
  static constexpr const char* kNextScene = "Selection";
  // 1 once someone has pressed the rate button; 0, or nothing stored, before.
  static constexpr const char* kRateKey = "rate";

  // True until the end has run, so it runs once.
  bool Next = true;
  Ref<GameObject> NextBtn;
  Ref<GameObject> RatePopup;

  void start() override;
  void update() override;

  // Leaves for the room selection (bound to the Next button's click).
  void NextScene();
  // The popup's rate button: never asks again, and opens the store page through the ads manager.
  void RateBtn();
  // The popup's later button: asks again the next time the game is finished.
  void LaterBtn();

 private:
  void letButtonsBeDragged();
  void finish();
  void show(const Ref<GameObject>& o, bool shown);
};

}  // namespace mh
