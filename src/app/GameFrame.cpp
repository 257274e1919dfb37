#include "app/GameFrame.h"

#include "platform/scene/World.h"
#include "platform/scene/WorldService.h"
#include "platform/window/Window.h"

namespace mh::app {

bool runGameFrame(World& world, Window& window, float dt) {
  if (world.quitRequested() || !window.pumpEvents(world.input())) return false;
  // A room whose art is still being made waits unseen; the window keeps answering meanwhile.
  if (window.waitingForArt()) {
    window.present(world);
    return true;
  }
  world.frame(dt);
  world.runServices(FramePhase::Draw, dt);
  window.present(world);
  return !world.quitRequested();
}

}  // namespace mh::app
