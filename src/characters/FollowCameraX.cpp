/*
 * Copies the main camera's world x to its object at start and on each late update, leaving y and z
 * alone.
 */
#include "characters/FollowCameraX.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void FollowCameraX::describe(Fields<FollowCameraX>&) {}

void FollowCameraX::follow() {
  const Camera* camera = world().mainCamera();
  if (!camera) return;
  const Vec3 at = transform().position();
  const float x = camera->transform().position().x;
  // An unmoved camera causes no transform write.
  if (at.x != x) transform().setPosition({x, at.y, at.z});
}

}  // namespace mh
