#pragma once
// The washroom's light switch "LightBTN": each press clicks ("Switch") and turns the light off
// (the room-sized "LightOff" darkens to black at 0.7) or on again, and shows the switch's
// picture for that state ("WashroomScene/LightBtn0" on, "WashroomScene/LightBtn1" off).
#include "core/camera/CameraHold.h"
#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class WashroomLightBtn : public Component {
 public:
  static constexpr const char* kTypeName = "WashroomLightBtn";
  static void describe(Fields<WashroomLightBtn>& f);

  static constexpr const char* kSwitchName = "LightBTN";
  static constexpr const char* kSpritePrefix = "WashroomScene/LightBtn";
  static constexpr float kDarkness = 0.7f;

  // 0 while the light is on, 1 while it is off.
  int PressCount = 0;

  void onPointerDown() override;
  void onPointerUp() override;
  void onDisable() override;

 private:
  void showSwitchSprite();
  CameraHold hold_;
  LogOnce notes_;
};

}  // namespace mh
