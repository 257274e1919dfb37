// The frame thread in the real window while a room is entered and after the window is resized:
// the longest any one frame took (the stall a child feels), with what the textures then hold.
// It needs a display; tools/bench_window.sh runs it under a virtual one with Mesa's software GL
// and vsync off, where the figures compare from run to run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ComponentCatalog.h"
#include "app/WindowedDriver.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRoom = "KitchenScene";
constexpr const char* kBefore = "Selection";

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

// The steps of a stretch of the run: each one's length, in ms.
struct Steps {
  std::vector<double> lengths;
  double longest() const { return lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end()); }
  double median() const {
    std::vector<double> sorted = lengths;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
  }
};

// Steps until `frames` frames have been shown after `until` first holds. Steps that wait for a
// room's art show nothing new, but they are frame-thread time all the same and count.
template <class Until>
Steps stepUntil(mh::app::WindowedDriver& driver, int frames, Until until) {
  int shown = 0;
  driver.afterFrame = [&shown](long, const mh::WindowState&) { ++shown; };
  Steps steps;
  int startAt = -1;
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < giveUp) {
    const Clock::time_point start = Clock::now();
    driver.step();
    steps.lengths.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (startAt < 0 && until()) startAt = shown;
    if (startAt >= 0 && shown - startAt >= frames) break;
  }
  driver.afterFrame = nullptr;
  return steps;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void prepare(mh::World& world, mh::Window& window) {
  mh::Log::setConsoleEcho(false);
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
  window.resize(1360, 768);
  if (!world.scenes().loadNow(kBefore).empty()) throw std::runtime_error(std::string(kBefore) + " does not load");
}

// The door to the room: the next scene read in the background and swapped in, as a door does;
// then the window made larger twice. The counters are medians over the iterations: the longest
// step (the stall), a usual step of the room once in (what drawing a frame costs here), and the
// textures held at each size.
void BM_WindowRoomEntry(benchmark::State& state) {
  std::string error;
  mh::Window* window = theWindow(error);
  if (!window) {
    state.SkipWithError(("needs a display (tools/bench_window.sh): " + error).c_str());
    return;
  }
  std::vector<double> entry, usual, resize, resizeUsual, memory, memory2136, memory2560, textures, switches;
  for (auto _ : state) {
    mh::ComponentRegistry::global().resetClassWideState();
    mh::World world;
    prepare(world, *window);
    mh::app::WindowedDriver driver(world, *window);
    stepUntil(driver, 30, [] { return true; });
    world.scenes().loadSceneAsync(kRoom);
    const Steps entering = stepUntil(driver, 60, [&] { return world.scenes().activeSceneName() == kRoom; });
    entry.push_back(entering.longest());
    usual.push_back(entering.median());
    const mh::TextureCacheStats in = window->textureStats();
    memory.push_back(static_cast<double>(in.bytes) / 1024.0);
    textures.push_back(static_cast<double>(in.textures));
    switches.push_back(static_cast<double>(in.switches));
    window->resize(2136, 1206);
    const Steps resized = stepUntil(driver, 60, [] { return true; });
    resize.push_back(resized.longest());
    resizeUsual.push_back(resized.median());
    memory2136.push_back(static_cast<double>(window->textureStats().bytes) / 1024.0);
    window->resize(2560, 1440);
    stepUntil(driver, 60, [] { return true; });
    memory2560.push_back(static_cast<double>(window->textureStats().bytes) / 1024.0);
  }
  state.counters["entryStallMs"] = median(entry);
  state.counters["entryUsualMs"] = median(usual);
  state.counters["resizeStallMs"] = median(resize);
  state.counters["resizeUsualMs"] = median(resizeUsual);
  state.counters["textureKiB"] = median(memory);
  state.counters["textures"] = median(textures);
  state.counters["switches"] = median(switches);
  state.counters["textureKiB2136"] = median(memory2136);
  state.counters["textureKiB2560"] = median(memory2560);
}
BENCHMARK(BM_WindowRoomEntry)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
