/*
 * Finds the world's main camera by its type and converts between logical screen pixels and world
 * units, with the middle of the screen at the camera's position.
 */
#include "platform/core/ProjectSettings.h"
#include "platform/render/Camera.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

// The world's main camera is found here, with the type it looks for.
Camera* World::mainCamera() const { return findComponent<Camera>(); }

void Camera::describe(Fields<Camera>& f) {
  f.field("orthographicSize", &Camera::orthographicSize);
  f.field("aspect", &Camera::aspect);
  f.field("backgroundColor", &Camera::backgroundColor);
}

float Camera::screenWidth() { return Project::screen().width; }
float Camera::screenHeight() { return Project::screen().height; }

// u and v run from -0.5 to 0.5 across the screen. With orthographicSize 3, the full screen height
// gives v = 0.5, so 3 units above the camera.
Vec3 Camera::screenToWorld(Vec3 screen) const {
  const Vec3 eye = transform().position();
  const float u = screen.x / screenWidth() - 0.5f;
  const float v = screen.y / screenHeight() - 0.5f;
  return {eye.x + u * 2.0f * halfWidth(), eye.y + v * 2.0f * orthographicSize, eye.z + screen.z};
}

// Undoes screenToWorld; orthographicSize and aspect must not be zero, as both end up in the
// divisors.
Vec3 Camera::worldToScreen(Vec3 world) const {
  const Vec3 eye = transform().position();
  const float u = (world.x - eye.x) / (2.0f * halfWidth()) + 0.5f;
  const float v = (world.y - eye.y) / (2.0f * orthographicSize) + 0.5f;
  return {u * screenWidth(), v * screenHeight(), world.z - eye.z};
}

}  // namespace mh
