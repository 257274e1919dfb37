#include "objects/HingeMachinesObjects.h"

#include <algorithm>
#include <cmath>

#include "core/camera/CameraController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace mh {

namespace {
// How quickly the part turns toward its focus: the share of the way it goes per second.
constexpr float kTurnRate = 10.0f;
}  // namespace

void HingeMachinesObjects::describe(Fields<HingeMachinesObjects>& f) {
  f.field("IK_CCD", &HingeMachinesObjects::IK_CCD);
  f.field("focusPoint", &HingeMachinesObjects::focusPoint);
  f.state("offset", &HingeMachinesObjects::offset);
  f.method("HandlePress", &HingeMachinesObjects::HandlePress);
  f.method("HandleDrag", &HingeMachinesObjects::HandleDrag);
  f.method("HandleRelease", &HingeMachinesObjects::HandleRelease);
}

void HingeMachinesObjects::HandlePress() {
  CameraController::stop = true;
  if (IK_CCD) offset = transform().position() - IK_CCD->position();
}

void HingeMachinesObjects::HandleDrag() {
  const Camera* camera = world().mainCamera();
  if (!camera || !IK_CCD) return;
  const Vec3 pointer = world().input().mousePosition();
  // The finger's point in the room's own plane, not the camera's: the target stays with the part.
  Vec3 w = camera->screenToWorld({pointer.x, pointer.y, 0.0f});
  w.z = 0.0f;
  IK_CCD->setPosition(w - offset);
  if (focusPoint) turnTowardFocus();
}

void HingeMachinesObjects::turnTowardFocus() {
  const Vec3 v = focusPoint->position() - transform().position();
  const float a = std::atan2(v.y, v.x);
  const Quat facing = glm::angleAxis(a, Vec3(0, 0, 1));
  const float t = std::min(world().clock().deltaTime() * kTurnRate, 1.0f);
  transform().setRotation(glm::slerp(transform().rotation(), facing, t));
}

void HingeMachinesObjects::HandleRelease() { CameraController::stop = false; }

}  // namespace mh
