#pragma once
// Pans the main camera left and right with a drag across the background, never past the
// background's edges. Components that handle a press of their own raise the class-wide hold
// flag `stop` so the same press does not also pan the scene.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

class Camera;
template <class C>
class Fields;

class CameraController : public Component {
 public:
  static constexpr const char* kTypeName = "CameraController";
  static void describe(Fields<CameraController>& f);

  static inline Ref<CameraController> instance;
  static inline bool stop = false;

  Ref<Camera> myCamera;
  Ref<Transform> bgTransform;
  float minimum_CameraX = 0;
  float maximum_CameraX = 0;
  Vec3 TouchStartingPosition{0, 0, 0};
  Vec3 CameraStartingPostion{0, 0, 0};
  bool onTouchMove = false;

  void awake() override;
  void start() override;
  void update() override;

  void SetCameraRelatedSettings();
  void OnTouchBegin(Vec3 mousePosition);
  void OnTouchMoved();
  void OnTouchEnded();
};

}  // namespace mh
