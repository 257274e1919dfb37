#include "app/web/WebDriver.h"

#include <emscripten.h>

#include <filesystem>
#include <string>

#include "app/StateDump.h"
#include "app/WindowLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/storage/FileSync.h"
#include "platform/storage/Storage.h"
#include "platform/window/Window.h"

namespace mh::app {

namespace {

// The browser's back button: one history entry of our own sits on top of the page's, and each
// time the browser goes back from it the press is counted and the entry put back, so a child's
// back press leaves a room the way Escape does instead of leaving the game.
EM_JS(void, trapBackButton, (), {
  Module.mhBackPresses = 0;
  Module.mhOnPopState = function() {
    Module.mhBackPresses++;
    history.pushState({ meadowHouse: true }, "");
  };
  history.pushState({ meadowHouse: true }, "");
  window.addEventListener("popstate", Module.mhOnPopState);
});

EM_JS(int, takeBackPresses, (), {
  var n = Module.mhBackPresses || 0;
  Module.mhBackPresses = 0;
  return n;
});

// The game has stopped: the back button belongs to the browser again.
EM_JS(void, releaseBackButton, (), {
  if (Module.mhOnPopState) window.removeEventListener("popstate", Module.mhOnPopState);
  Module.mhOnPopState = null;
});

// The page's script watches for this to know the game is running (tests, the loading text).
EM_JS(void, announceFirstFrame, (), {
  if (typeof Module.onFirstFrame === "function") Module.onFirstFrame();
});

EM_JS(void, announceStopped, (int code), {
  if (typeof Module.onGameStopped === "function") Module.onGameStopped(code);
});

std::unique_ptr<WebDriver>& theDriver() {
  static std::unique_ptr<WebDriver> driver;
  return driver;
}

// How long each of the latest frames took to run, for the page's tests and figures.
EM_JS(void, recordFrameCost, (double milliseconds), {
  var costs = Module.mhFrameCosts || (Module.mhFrameCosts = []);
  costs.push(milliseconds);
  if (costs.length > 600) costs.shift();
});

void onAnimationFrame() {
  const double start = emscripten_get_now();
  const bool going = theDriver()->frame();
  recordFrameCost(emscripten_get_now() - start);
  if (going) return;
  emscripten_cancel_main_loop();
  releaseBackButton();
  theDriver().reset();
}

}  // namespace

// The state dump of the running game, read by the page's tests (the same JSON as --dump writes).
extern "C" EMSCRIPTEN_KEEPALIVE const char* meadowHouseStateDump() {
  static std::string text;
  text = theDriver() ? stateDumpText(theDriver()->world()) : std::string();
  return text.c_str();
}

WebDriver::WebDriver(std::unique_ptr<World> world, std::unique_ptr<Window> window, std::function<bool(World&)> start)
    : world_(std::move(world)), window_(std::move(window)), start_(std::move(start)) {
  openKeptFolder(Storage::dataFolder());
  trapBackButton();
}

WebDriver::~WebDriver() = default;

bool WebDriver::frame() {
  if (!driver_) {
    // Nothing reads the data folder (settings, a room's save) before it is back.
    if (!keptFolderReady()) return true;
    // Opened again now that its files are there: the temporaries of a write the closing page cut
    // short are cleared like a desktop's.
    const std::filesystem::path folder = Storage::dataFolder();
    Storage::setDataFolder(folder);
    if (!start_(*world_)) {
      announceStopped(1);
      return false;
    }
    driver_.emplace(*world_, *window_);
    driver_->afterFrame = [](long frame, const WindowState&) {
      if (frame == 0) announceFirstFrame();
    };
  }
  passBackButton();
  if (driver_->step()) return true;
  announceStopped(0);
  return false;
}

void WebDriver::passBackButton() {
  Input& input = world_->input();
  if (backHeld_) {
    input.pushKey(Key::Escape, false);
    backHeld_ = false;
  }
  if (takeBackPresses() > 0) {
    input.pushKey(Key::Escape, true);
    backHeld_ = true;
  }
}

int playInWindow(std::unique_ptr<World> world, std::unique_ptr<Window> window, std::function<bool(World&)> start) {
  theDriver() = std::make_unique<WebDriver>(std::move(world), std::move(window), std::move(start));
  // Called on every animation frame; main returns here and the page goes on.
  emscripten_set_main_loop(onAnimationFrame, 0, false);
  return 0;
}

}  // namespace mh::app
