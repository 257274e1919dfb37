/*
 * Writes the fixed aspect to whichever camera is the main one when called.
 */
#include "minigames/common/GameAspect.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace mh {

void GameAspect::applyToMainCamera(World& world) {
  if (Camera* camera = world.mainCamera()) camera->aspect = kAspect;
}

}  // namespace mh
