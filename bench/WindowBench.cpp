// The frame thread in the real window while a room is entered and after the window is resized:
// the longest any one frame took (the stall a child feels), split into the game's own work and
// the graphics driver's, with the texture bytes held once the room has settled and the texture
// switches of a frame.
// A second benchmark pans the settled room from one end to the other and back at a child's fast
// pan, frame by frame at 60 a second: the frames held back for art coming into view (tiles of the
// background, furniture) and the most texture memory held on the way. A third opens the room's
// character bar and closes it, the camera sliding down to it and back: the frames held back then.
// It needs a display; tools/bench_window.sh runs it under a virtual one with Mesa's software GL
// and vsync off, where the figures compare from run to run. Each repetition is one run (its row
// gives that run's figures); the median row is what to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/ComponentCatalog.h"
#include "app/WindowedDriver.h"
#include "characters/CharacterBarController.h"
#include "core/camera/CameraController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

// The kitchen, or the scene MH_ROOM names (MH_ROOM=Bedroom tools/bench_window.sh).
const char* const kRoom = std::getenv("MH_ROOM") ? std::getenv("MH_ROOM") : "KitchenScene";
constexpr const char* kBefore = "Selection";
constexpr double kMiB = 1024.0 * 1024.0;
// Long enough for the room's opening fade and curtains, and for the window to let go of the art
// they drew from.
constexpr std::chrono::seconds kSettle(5);

// One window for the whole run: opening one costs more than anything measured here.
mh::Window* theWindow(std::string& error) {
  static std::unique_ptr<mh::Window> window;
  static std::string openError;
  if (!window && openError.empty()) {
    setenv("SDL_RENDER_VSYNC", "0", 1);
    window = mh::openWindow({"Meadow House benchmark", 1360, 768}, openError);
  }
  error = openError;
  return window.get();
}

// One step of the frame thread: its whole length and where the window's part of it went.
struct Step {
  double ms = 0;
  mh::PresentCost present;
  // The world's frame and the window's own work, apart from what the driver did.
  double oursMs() const { return ms - present.driverTextures - present.driverPresent; }
  double driverMs() const { return present.driverTextures + present.driverPresent; }
};

struct Steps {
  std::vector<Step> steps;
  // From the first step to the first frame shown once `until` held (the room seen whole).
  double shownAfterMs = 0;
  Step longest() const {
    const auto it = std::max_element(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.ms < b.ms; });
    return it == steps.end() ? Step{} : *it;
  }
  double median() const {
    std::vector<double> lengths;
    for (const Step& s : steps) lengths.push_back(s.ms);
    std::sort(lengths.begin(), lengths.end());
    return lengths.empty() ? 0 : lengths[lengths.size() / 2];
  }
};

// Steps until `until` holds, then until `frames` more frames have been shown and no picture is
// still being made. Steps that wait for a room's art show nothing new, but they are frame-thread
// time all the same and count.
template <class Until>
Steps stepUntil(mh::app::WindowedDriver& driver, mh::Window& window, int frames, Until until) {
  int shown = 0;
  driver.afterFrame = [&shown](long, const mh::WindowState&) { ++shown; };
  Steps out;
  int startAt = -1;
  const Clock::time_point begun = Clock::now();
  const Clock::time_point giveUp = begun + std::chrono::seconds(60);
  while (Clock::now() < giveUp) {
    const Clock::time_point start = Clock::now();
    driver.step();
    out.steps.push_back({std::chrono::duration<double, std::milli>(Clock::now() - start).count(), window.lastPresentCost()});
    if (startAt < 0 && until()) startAt = shown;
    if (startAt >= 0 && shown > startAt && out.shownAfterMs == 0)
      out.shownAfterMs = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    if (startAt >= 0 && shown - startAt >= frames && window.textureStats().coming == 0) break;
  }
  driver.afterFrame = nullptr;
  return out;
}

void prepare(mh::World& world, mh::Window& window) {
  mh::Log::setConsoleEcho(false);
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
  window.resize(1360, 768);
  if (!world.scenes().loadNow(kBefore).empty()) throw std::runtime_error(std::string(kBefore) + " does not load");
}

// The benchmarks' window, or none with the benchmark skipped for want of a display.
mh::Window* windowOrSkip(benchmark::State& state) {
  std::string error;
  mh::Window* window = theWindow(error);
  if (!window) state.SkipWithError(("needs a display (tools/bench_window.sh): " + error).c_str());
  return window;
}

// Steps for kSettle: the room's fader faded out and its curtains open, and the art they (or a pan)
// drew from let go once unused for its lifetime.
void settle(mh::app::WindowedDriver& driver, mh::Window& window) {
  const Clock::time_point from = Clock::now();
  stepUntil(driver, window, 0, [&] { return Clock::now() - from > kSettle; });
}

void report(benchmark::State& state, const std::string& name, const Steps& steps) {
  const Step worst = steps.longest();
  state.counters[name + "StallMs"] = worst.ms;
  state.counters[name + "StallOursMs"] = worst.oursMs();
  state.counters[name + "StallDriverMs"] = worst.driverMs();
  state.counters[name + "UsualMs"] = steps.median();
}

void reportTextures(benchmark::State& state, const std::string& size, const mh::TextureCacheStats& stats) {
  state.counters["texMiB" + size] = static_cast<double>(stats.bytes) / kMiB;
  state.counters["textures" + size] = static_cast<double>(stats.textures);
  state.counters["switches" + size] = static_cast<double>(stats.switches);
}

// The door to the room: the next scene read in the background and swapped in, as a door does;
// then the window made larger, and larger again. One iteration is one run.
void BM_WindowRoomEntry(benchmark::State& state) {
  mh::Window* window = windowOrSkip(state);
  if (!window) return;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    mh::World world;
    prepare(world, *window);
    mh::app::WindowedDriver driver(world, *window);
    stepUntil(driver, *window, 30, [] { return true; });
    world.scenes().loadSceneAsync(kRoom);
    const Steps entry = stepUntil(driver, *window, 60, [&] { return world.scenes().activeSceneName() == kRoom; });
    report(state, "entry", entry);
    state.counters["entryShownAfterMs"] = entry.shownAfterMs;
    settle(driver, *window);
    reportTextures(state, "1360", window->textureStats());
    window->resize(2136, 1206);
    report(state, "resize", stepUntil(driver, *window, 60, [] { return true; }));
    window->resize(2560, 1440);
    stepUntil(driver, *window, 60, [] { return true; });
    reportTextures(state, "2560", window->textureStats());
  }
}
BENCHMARK(BM_WindowRoomEntry)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// About one and a half screens a second: a quick swipe across the room.
constexpr float kPanPerFrame = 0.25f;  // world units; the view is 10.6 wide
constexpr std::chrono::microseconds kFrame(16667);

struct FrameFigures {
  int frames = 0, held = 0;
  double longestMs = 0;
  std::size_t mostBytes = 0;
};

// Steps the frame thread at 60 frames a second while `next()`, run before each frame, says so:
// the frames, those held back for art, the longest and the most texture memory held.
template <class Next>
void stepAt60(mh::app::WindowedDriver& driver, mh::Window& window, FrameFigures& out, Next next) {
  bool shown = false;
  driver.afterFrame = [&shown](long, const mh::WindowState&) { shown = true; };
  while (next()) {
    const Clock::time_point start = Clock::now();
    shown = false;
    driver.step();
    const Clock::duration took = Clock::now() - start;
    ++out.frames;
    if (!shown) ++out.held;
    out.longestMs = std::max(out.longestMs, std::chrono::duration<double, std::milli>(took).count());
    out.mostBytes = std::max(out.mostBytes, window.textureStats().bytes);
    if (took < kFrame) std::this_thread::sleep_for(kFrame - took);
  }
  driver.afterFrame = nullptr;
}

// Moves the camera to `toX` by kPanPerFrame a frame, one step of the frame thread each frame.
void panTo(mh::app::WindowedDriver& driver, mh::Window& window, mh::Transform& camera, float toX, FrameFigures& out) {
  bool arrived = false;
  stepAt60(driver, window, out, [&] {
    if (arrived) return false;
    const mh::Vec3 at = camera.position();
    const float dx = std::clamp(toX - at.x, -kPanPerFrame, kPanPerFrame);
    camera.setPosition({at.x + dx, at.y, at.z});
    arrived = dx == 0;
    return true;
  });
}

// A fresh world with the room entered through its door and settled, driven in the window.
struct SettledRoom {
  mh::World world;
  std::optional<mh::app::WindowedDriver> driver;
  explicit SettledRoom(mh::Window& window) {
    prepare(world, window);
    driver.emplace(world, window);
    world.scenes().loadSceneAsync(kRoom);
    stepUntil(*driver, window, 60, [&] { return world.scenes().activeSceneName() == kRoom; });
    settle(*driver, window);
  }
};

void BM_WindowRoomPan(benchmark::State& state) {
  mh::Window* window = windowOrSkip(state);
  if (!window) return;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    SettledRoom room(*window);
    mh::CameraController* pan = mh::CameraController::instance.get();
    mh::Camera* camera = room.world.mainCamera();
    if (!pan || !camera) {
      state.SkipWithError("the room has no panning camera");
      return;
    }
    FrameFigures figures;
    const float home = camera->transform().position().x;
    for (const float x : {pan->maximum_CameraX, pan->minimum_CameraX, home})
      panTo(*room.driver, *window, camera->transform(), x, figures);
    state.counters["panFrames"] = figures.frames;
    state.counters["panHeldFrames"] = figures.held;
    state.counters["panLongestMs"] = figures.longestMs;
    state.counters["panMostTexMiB"] = static_cast<double>(figures.mostBytes) / kMiB;
    state.counters["panAfterTexMiB"] = static_cast<double>(window->textureStats().bytes) / kMiB;
    // Back where it began, once what it passed was let go.
    settle(*room.driver, *window);
    state.counters["panSettledTexMiB"] = static_cast<double>(window->textureStats().bytes) / kMiB;
    state.counters["panSettledSwitches"] = static_cast<double>(window->textureStats().switches);
  }
}
BENCHMARK(BM_WindowRoomPan)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_WindowCharacterBar(benchmark::State& state) {
  mh::Window* window = windowOrSkip(state);
  if (!window) return;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    SettledRoom room(*window);
    // Closed, the bar is put away (inactive).
    const std::vector<mh::CharacterBarController*> bars = room.world.findComponents<mh::CharacterBarController>(true);
    mh::CharacterBarController* bar = bars.empty() ? nullptr : bars.front();
    if (!bar) {
      state.SkipWithError("the room has no character bar");
      return;
    }
    FrameFigures figures;
    // Each slide takes 0.8 s.
    const auto forABit = [] { return [until = Clock::now() + std::chrono::milliseconds(1200)] { return Clock::now() < until; }; };
    bar->OpenPanel();
    stepAt60(*room.driver, *window, figures, forABit());
    bar->ClosePanel();
    stepAt60(*room.driver, *window, figures, forABit());
    state.counters["barFrames"] = figures.frames;
    state.counters["barHeldFrames"] = figures.held;
    state.counters["barLongestMs"] = figures.longestMs;
  }
}
BENCHMARK(BM_WindowCharacterBar)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
