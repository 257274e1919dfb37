#pragma once
// Drag and drop in the laundry game, added at run time to a cloth, the bucket "Balti" or a
// detergent bottle: the object follows the finger above everything else, the guide arrow points
// where it belongs, and when it is let go anywhere but there it goes back to where it was
// (a dirty cloth pulses again). The bucket and the bottles are delivered the moment they are
// dragged into the zone in front of the machine; the clothes by the opening's and the
// basket's triggers.
#include "core/camera/CameraHold.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace mh {

template <class C>
class Fields;

class DragCloth : public Component {
 public:
  static constexpr const char* kTypeName = "DragCloth";
  static void describe(Fields<DragCloth>& f);

  static constexpr int kHeldOrder = 50;

  Vec3 screenPoint{0, 0, 0};
  Vec3 offset{0, 0, 0};
  Event<> ActionDownEvent;
  Event<> ActionMoveEvent;
  Event<> ActionUpEvent;
  // Where it was, how it was drawn and how big, when this component started.
  Vec3 Pos{0, 0, 0};
  int sort = 0;
  Vec3 scl{1, 1, 1};

  // A cloth whose box was taken when it went into the machine gets a new one over its picture,
  // so it can be pressed again after the wash.
  void awake() override;
  void start() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;
  void onDisable() override;

 private:
  // The bucket or a bottle inside its zone: delivered, placed to pour, and the controller told.
  bool deliverIfInZone();
  void setOrder(int order);
  void setChildOrder(int child, int order);
  void removePulse();
  CameraHold hold_;
};

}  // namespace mh
