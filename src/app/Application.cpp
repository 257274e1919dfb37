#include "app/Application.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/ComponentCatalog.h"
#include "app/HeadlessDriver.h"
#include "app/MeadowHouseProject.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "app/WindowedDriver.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/Storage.h"
#include "platform/time/Random.h"
#include "platform/window/Window.h"

namespace mh::app {

namespace {

constexpr const char* kFirstScene = "KitchenScene";

std::filesystem::path defaultAssets(const char* argv0) {
  // An installed game keeps assets/ beside the executable; a build uses the source tree's.
  std::error_code ec;
  const auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "assets";
  if (!ec && std::filesystem::is_directory(beside / "scenes")) return beside;
  return MH_DEFAULT_ASSETS_DIR;
}

// The mixer on the system's audio device, or silence (and a warning) where there is none.
std::unique_ptr<AudioBackend> systemSound() {
  std::string error;
  if (std::unique_ptr<AudioBackend> mixer = openMixerBackend({}, error)) return mixer;
  Log::warn("no sound: " + error);
  return std::make_unique<SilentAudioBackend>();
}

bool loadFirstScene(World& world, const std::string& scene) {
  const std::vector<std::string> errors = world.scenes().loadNow(scene);
  if (errors.empty()) return true;
  std::cerr << "meadowhouse: the scene " << scene << " could not be loaded\n";
  for (const auto& e : errors) std::cerr << e << "\n";
  return false;
}

int runHeadless(World& world, const Options& o, std::optional<Script> script) {
  HeadlessRun run;
  run.script = std::move(script);
  if (o.frames) run.extraFrames = *o.frames;
  if (o.seconds) run.extraFrames = static_cast<int>(*o.seconds / HeadlessDriver::kFrameTime + 0.5f);
  run.dumpFile = o.dump;
  run.screenshotFile = o.screenshot;
  world.scenes().setReadInBackground(false);
  HeadlessDriver driver(world);
  const auto errors = driver.run(run);
  for (const auto& e : errors) std::cerr << "meadowhouse: " << e << "\n";
  return errors.empty() ? 0 : 1;
}

}  // namespace

int run(int argc, char** argv) {
  Project::install(meadowHouseProject());
  if (argc >= 2 && std::string(argv[1]) == "save")
    return runSaveTool(std::vector<std::string>(argv + 2, argv + argc));

  OptionsResult parsed = parseOptions(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
    return parsed.exitCode;
  }
  const Options& o = *parsed.options;
  AssetRoot::set(o.assets ? *o.assets : defaultAssets(argv[0]));
  if (o.dataDir) Storage::setDataFolder(*o.dataDir);
  if (o.seed) Random::seed(*o.seed);
  registerAllComponents();

  // A bad script is reported before anything runs.
  std::optional<Script> script;
  if (o.script) {
    ScriptParseResult read = readScript(*o.script);
    if (!read.script) {
      for (const auto& e : read.errors) std::cerr << e << "\n";
      return 1;
    }
    script = std::move(read.script);
  }

  const std::string scene = o.scene.empty() ? kFirstScene : o.scene;
  World world;
  AudioSystem& audio = world.service<AudioSystem>();
  audio.setMuted(o.mute);
  if (o.headless) {
    // Headless runs stay silent and record the links they would open.
    audio.useBackend(std::make_unique<SilentAudioBackend>());
    if (!loadFirstScene(world, scene)) return 1;
    return runHeadless(world, o, std::move(script));
  }
  // The window first: without a display the game says so at once instead of loading for nothing.
  std::string error;
  const ProjectSettings& project = Project::settings();
  std::unique_ptr<Window> window = openWindow(
      {project.title, static_cast<int>(project.screen.width), static_cast<int>(project.screen.height)}, error);
  if (!window) {
    std::cerr << "meadowhouse: " << error << "\n";
    return 1;
  }
  audio.useBackend(systemSound());
  LinkOpener::setMode(LinkOpener::Mode::System);
  if (!loadFirstScene(world, scene)) return 1;
  return WindowedDriver(world, *window).run();
}

}  // namespace mh::app
