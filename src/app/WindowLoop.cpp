/*
 * Runs the start callback, then blocks in the driver's loop while this function owns the world and
 * window.
 */
#include "app/WindowLoop.h"

#include "app/WindowedDriver.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace mh::app {

int playInWindow(std::unique_ptr<World> world, std::unique_ptr<Window> window, std::function<bool(World&)> start) {
  if (!start(*world)) return 1;
  return WindowedDriver(*world, *window).run();
}

}  // namespace mh::app
