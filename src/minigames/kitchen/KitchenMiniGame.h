#pragma once
// The kitchen's walking game ("KitchenMiniGame"): after the picture title the child steers a
// character with four direction buttons, held down to walk, to the goal; there the celebration
// plays, the buttons go and the Next button leads to the room selection. No timer, no score, no
// way to fail; nothing is saved.
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class KitchenMiniGame : public Component {
 public:
  static constexpr const char* kTypeName = "KitchenMiniGame";
  static void describe(Fields<KitchenMiniGame>& f);

  static constexpr const char* kObjectName = "KitchenMiniGame";
  static constexpr const char* kNextScene = "Selection";

  Ref<GameObject> NextBtn;
  std::vector<Ref<GameObject>> ControllerBtns;

  void start() override;

  // The end of the walk: the direction buttons go and the Next button shows.
  void FinalBtnsShow();
  // Leaves for the room selection (bound to the Next button's click).
  void NextScene();

 private:
  void showControllerBtns(bool shown);
};

}  // namespace mh
