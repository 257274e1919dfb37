/*
 * Turns the mouse position into a world point through the main camera and tests it against a
 * sprite's bounds. The press and release tests read this frame's button state first, so the point
 * is worked out only when the button has just changed. Nothing is stored between calls.
 */
#include "minigames/laundry/SpriteTap.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace mh {

Vec3 SpriteTap::pointerInWorld(World& world, float screenDepth) {
  const Camera* camera = world.mainCamera();
  if (!camera) return {0, 0, 0};
  const Vec3 screen = world.input().mousePosition();
  const Vec3 p = camera->screenToWorld({screen.x, screen.y, screenDepth});
  return {p.x, p.y, 0};
}

bool SpriteTap::spriteContains(const GameObject& object, Vec3 worldPoint) {
  const auto* sprite = object.getComponent<SpriteRenderer>();
  // An object without a sprite contains no point, so it can't be tapped.
  return sprite && sprite->bounds().contains({worldPoint.x, worldPoint.y});
}

bool SpriteTap::pressedOn(const GameObject& object) {
  World& world = object.world();
  const Input& input = world.input();
  if (!input.mouseButtonDown() || input.isPointerOverUi()) return false;
  return spriteContains(object, pointerInWorld(world));
}

bool SpriteTap::releasedOn(const GameObject& object) {
  World& world = object.world();
  return world.input().mouseButtonUp() && spriteContains(object, pointerInWorld(world));
}

}  // namespace mh
