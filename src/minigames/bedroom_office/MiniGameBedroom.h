#pragma once
// The bedroom's shape game ("BedroomMiniGame"): the six shapes and their holes fade in one after
// another, the picture title pops in and out, and then each shape can be dragged into its own
// hole. Once all six are in, the Next button shows; it leads to the room selection. No timer,
// no score, no way to fail; nothing is saved.
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

template <class C>
class Fields;

class MiniGameBedroom : public Component {
 public:
  static constexpr const char* kTypeName = "MiniGameBedroom";
  static void describe(Fields<MiniGameBedroom>& f);

  static constexpr int kShapes = 6;
  static constexpr float kFirstWait = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kStagger = 0.05f;
  static constexpr const char* kNextScene = "Selection";

  // The reveal counter, 1 to 7.
  int number = 1;
  // True until the Next button has been shown, so the end runs once.
  bool Stop = true;
  Ref<GameObject> NextBtn;

  void start() override;
  void update() override;

  // The reveal: each shape and its hole fade in, 0.05 s apart, then the title plays.
  Routine ColorsShow();
  // Leaves for the room selection (bound to the Next button's click).
  void Next();

 private:
  void fadeIn(const std::string& name);
  void letPiecesBeDragged();
};

}  // namespace mh
