/*
 * Pans the main camera sideways by dragging, within limits taken from the background's width. The
 * limits are worked out in start and stay as they are unless SetCameraRelatedSettings is called
 * again. A press stores the finger and camera positions, and each later frame places the camera
 * afresh from that pair until release. Other components hold panning off through the static stop
 * flag.
 */
#include "core/camera/CameraController.h"

#include <algorithm>

#include "core/input/MainScript.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void CameraController::describe(Fields<CameraController>& f) {
  f.state("minimum_CameraX", &CameraController::minimum_CameraX);
  f.state("maximum_CameraX", &CameraController::maximum_CameraX);
  f.state("onTouchMove", &CameraController::onTouchMove);
  f.classWide("instance", &CameraController::instance);
  f.classWide("stop", &CameraController::stop);
}

void CameraController::awake() { instance = ref<CameraController>(); }

void CameraController::start() {
  if (Camera* main = world().mainCamera()) myCamera = main->ref<Camera>();
  if (MainScript::instance) bgTransform = MainScript::instance->bgTransform;
  SetCameraRelatedSettings();
}

void CameraController::SetCameraRelatedSettings() {
  if (!myCamera || !bgTransform) return;
  // orthographicSize is half the view's height, so the aspect ratio turns it into half the width:
  // size 5 on a 1920 by 1080 screen gives about 8.89.
  const float halfWidth = myCamera->orthographicSize * Camera::screenWidth() / Camera::screenHeight();
  const float bgX = bgTransform->position().x;
  float bgW = 0;
  if (const auto* background = bgTransform->gameObject().getComponent<Renderer>()) bgW = background->bounds().size.x;
  // With a background 30 wide centred on 0 and a half width of 8.89, the camera may go from -6.11
  // to 6.11, where the view's edge meets the background's.
  minimum_CameraX = halfWidth + (bgX - 0.5f * bgW);
  maximum_CameraX = (bgX + 0.5f * bgW) - halfWidth;
  // A background narrower than the view leaves no room to pan: keep the view centred on it.
  if (minimum_CameraX > maximum_CameraX) minimum_CameraX = maximum_CameraX = bgX;
}

void CameraController::update() {
  const Input& input = world().input();
  if (input.mouseButtonDown())
    OnTouchBegin(input.mousePosition());
  else if (input.mouseButtonUp())
    OnTouchEnded();
  else if (onTouchMove)
    OnTouchMoved();
}

void CameraController::OnTouchBegin(Vec3 mousePosition) {
  const Input& input = world().input();
  // A refused press leaves onTouchMove false, so the rest of that drag is ignored too.
  if (input.isPointerOverUi() || input.hasSelectedUi() || stop || !myCamera) return;
  TouchStartingPosition = mousePosition;
  CameraStartingPostion = myCamera->transform().position();
  onTouchMove = true;
}

void CameraController::OnTouchMoved() {
  // stop is tested here as well as at the press, so a drag already begun holds still once another
  // component sets it.
  if (stop || !myCamera) return;
  const Vec3 now = myCamera->screenToWorld(world().input().mousePosition());
  // Both points go through the camera's present position, so its own movement cancels out in the
  // difference. A finger moved 3 units right gives d.x of -3, and a camera that started at 2 goes
  // to -1.
  const Vec3 then = myCamera->screenToWorld(TouchStartingPosition);
  const Vec3 d = (now - then) * -1.0f;
  const float x = std::clamp(CameraStartingPostion.x + d.x, minimum_CameraX, maximum_CameraX);
  Transform& t = myCamera->transform();
  t.setPosition({x, t.position().y, -10.0f});
}

void CameraController::OnTouchEnded() { onTouchMove = false; }

}  // namespace mh
