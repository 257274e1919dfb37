#pragma once
// The game in a browser page: emscripten's main loop calls frame() once per animation frame.
// It waits for the data folder to come back from the browser's store, starts the first scene,
// then steps the windowed driver; the browser's back button arrives as the back key.
#include <functional>
#include <memory>
#include <optional>

#include "app/WindowedDriver.h"

namespace mh {
class Window;
class World;
}  // namespace mh

namespace mh::app {

class WebDriver {
 public:
  WebDriver(std::unique_ptr<World> world, std::unique_ptr<Window> window, std::function<bool(World&)> start);
  ~WebDriver();

  // One animation frame; false once the game has stopped (it quit, or its first scene failed).
  bool frame();
  World& world() { return *world_; }

 private:
  // The back presses the page saw since the last frame, as Escape down now and up a frame later.
  void passBackButton();

  std::unique_ptr<World> world_;
  std::unique_ptr<Window> window_;
  std::function<bool(World&)> start_;
  std::optional<WindowedDriver> driver_;  // once started
  bool backHeld_ = false;
};

}  // namespace mh::app
