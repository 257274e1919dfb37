#pragma once
// The drag controller: picks the top-drawn draggable object under the finger up, carries it
// with the finger (scaled by its height to fake depth) and lets it go, after which the object's
// own release behaviour decides where it settles. Holds at most one object.
#include "platform/core/CollisionLayers.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

class Camera;
class Interactable;
template <class C>
class Fields;

class ItemMover : public Component {
 public:
  static constexpr const char* kTypeName = "ItemMover";
  static void describe(Fields<ItemMover>& f);

  // Scene data.
  CollisionMask interactableLayer;
  float BottomYLimit = -2.0f;
  float minScaling = 0.4f;
  float maxScaling = 1.0f;

  // Run time.
  Ref<Camera> myCamera;
  bool stop = false;
  Vec3 offset{0, 0, 0};
  float screenMaxHeight = 0;

  static inline Ref<ItemMover> instance;
  static inline Ref<GameObject> selectedItem;
  static inline Vec3 previousPosition{0, 0, 0};

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  void OnTouchBegin(Vec3 mosPos);
  void OnTouchMoved();
  void OnTouchEnded();
  void ChangeMyScaleAccordingToWorld(Transform& objectToScale);

 private:
  Interactable* topDrawnDraggableAt(Vec3 world) const;
  void setPlacingAreasEnabled(GameObject& object, bool enabled);
  void rearmLastArea(Interactable& item);
  Vec3 pointerInWorld() const;
  Routine x();
};

}  // namespace mh
