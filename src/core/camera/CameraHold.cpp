/*
 * Blocks camera panning during a press and lifts the block only if this holder raised it.
 */
#include "core/camera/CameraHold.h"

#include "core/camera/CameraController.h"

namespace mh {

void CameraHold::take() {
  CameraController::stop = true;
  held_ = true;
}

void CameraHold::giveBack() {
  if (!held_) return;
  held_ = false;
  CameraController::stop = false;
}

}  // namespace mh
