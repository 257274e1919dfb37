#pragma once
// A door that opens on a tap and closes on the next: the object named "Door_Close" swaps its
// sprite between "MainMenu/Door_Close" and "MainMenu/Door_Open" on every click.
#include <memory>

#include "core/camera/CameraHold.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class Sprite;

class DoorAnim : public Component {
 public:
  static constexpr const char* kTypeName = "DoorAnim";
  static void describe(Fields<DoorAnim>& f);

  static constexpr const char* kClosedSprite = "MainMenu/Door_Close";
  static constexpr const char* kOpenSprite = "MainMenu/Door_Open";
  static constexpr const char* kDoorName = "Door_Close";

  // 0: closed, 1: open.
  int CountDoor = 0;

  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;
  void onDisable() override;

 private:
  void showSprite(const char* resourcePath);
  CameraHold hold_;
};

}  // namespace mh
