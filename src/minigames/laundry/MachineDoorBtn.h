#pragma once
// The washing machine's door and knob, each a picture that takes a tap of its own: the open door
// "MachineDoor" closes (and the bottles come), the closed door "MachineDoorClose" opens after
// the wash (and the clean clothes can be carried), the knob "MachineBtn" turns and starts the
// wash while the game lets it. Each switches itself off on its one useful tap.
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class MachineDoorBtn : public Component {
 public:
  static constexpr const char* kTypeName = "MachineDoorBtn";
  static void describe(Fields<MachineDoorBtn>& f);

  static constexpr const char* kOpenDoor = "MachineDoor";
  static constexpr const char* kClosedDoor = "MachineDoorClose";
  static constexpr const char* kKnob = "MachineBtn";
  static constexpr float kKnobTurn = -107.46f;

  // Element 0 shows while the door is open, element 1 while it is closed.
  std::vector<Ref<GameObject>> Door;

  void update() override;

 private:
  void showDoor(bool open);
};

}  // namespace mh
