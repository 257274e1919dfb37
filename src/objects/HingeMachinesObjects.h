#pragma once
// A jointed part a child bends by dragging it (a desk lamp's head, a crane's hook): the drag
// moves a target that the part's skeletal chain follows through its chain solver, and the part
// turns to face a focus point while it is dragged.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class HingeMachinesObjects : public Component {
 public:
  static constexpr const char* kTypeName = "HingeMachinesObjects";
  static void describe(Fields<HingeMachinesObjects>& f);

  // Scene data.
  Ref<Transform> IK_CCD;
  Ref<Transform> focusPoint;

  // Run time: the part's world position minus the target's, taken at the press.
  Vec3 offset{0, 0, 0};

  void onPointerDown() override { HandlePress(); }
  void onPointerDrag() override { HandleDrag(); }
  void onPointerUp() override { HandleRelease(); }

  void HandlePress();
  // Every frame of the drag that follows a press.
  void HandleDrag();
  void HandleRelease();

 private:
  void turnTowardFocus();
};

}  // namespace mh
