#pragma once
// The hand shower: pressed, it leaves its cradle and sprays ("WaterP", with the running water
// of "WaterSoundLoop1") while the finger moves it about over the bath, never out of its
// rectangle; let go, it stops and snaps back into the cradle. At rest the dragged shower is
// invisible and the cradle's picture "Shower" (and its first child) shows it; while held,
// "ShowerF", the empty cradle, shows instead.
#include "core/camera/CameraHold.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace mh {

template <class C>
class Fields;

class ShowerDrag : public Component {
 public:
  static constexpr const char* kTypeName = "ShowerDrag";
  static void describe(Fields<ShowerDrag>& f);

  // The rectangle the shower head moves in, in world units.
  static constexpr float kMinX = -2.01f, kMaxX = -0.53f;
  static constexpr float kMinY = -1.817f, kMaxY = -0.201f;

  // Its z is the depth at which the pointer's screen position is taken into the world.
  Vec3 screenPoint{0, 0, 0};
  Vec3 offset{0, 0, 0};
  Vec3 pos{0, 0, 0};
  Event<> ActionDownEvent;
  Event<> ActionMoveEvent;
  Event<> ActionUpEvent;

  void start() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;
  void onDisable() override;

 private:
  void spray(bool on);
  void showHeld(bool held);
  CameraHold hold_;
};

}  // namespace mh
