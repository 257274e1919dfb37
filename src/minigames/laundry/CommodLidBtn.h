#pragma once
// The toilet lid, two pictures "CommodLid0" (shown at first) and "CommodLid1", each with this
// component and the same pair in CommodLid: a tap on the picture that shows swaps it for the
// other and sounds "Toilet lid". Only the shown picture is active, so a tap outside it changes
// nothing.
#include <vector>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class CommodLidBtn : public Component {
 public:
  static constexpr const char* kTypeName = "CommodLidBtn";
  static void describe(Fields<CommodLidBtn>& f);

  static constexpr const char* kFirstName = "CommodLid0";
  static constexpr const char* kSecondName = "CommodLid1";

  // Element 0 shows in the "CommodLid0" state, element 1 in the "CommodLid1" state.
  std::vector<Ref<GameObject>> CommodLid;
  int counter = 0;

  void update() override;
  void onDisable() override;

 private:
  void swapTo(std::size_t shown, std::size_t hidden);
  // The press that swapped the pictures goes on over the one now shown, which keeps the camera
  // still until the finger lifts.
  void holdUntilRelease();
  CameraHold hold_;
};

}  // namespace mh
