#include "app/Application.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/ComponentCatalog.h"
#include "app/HeadlessDriver.h"
#include "app/MeadowHouseProject.h"
#include "app/Monkey.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "app/WindowLoop.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/OfflineAdsBackend.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/NetworkReachability.h"
#include "platform/storage/PrefPath.h"
#include "platform/storage/Storage.h"
#include "platform/time/Random.h"
#include "platform/window/Window.h"

namespace mh::app {

namespace {

constexpr const char* kFirstScene = "MainMenu";
constexpr int kDefaultMonkeyEvents = 1000;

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

// Plays the monkey; false when an invariant broke (the first breaks go to the error stream).
bool runMonkey(World& world, HeadlessDriver& driver, const Options& o) {
  constexpr std::size_t kBreaksShown = 20;
  // Thousands of events log thousands of lines; the summary and the breaks are what matter here
  // (the dump still carries the log).
  Log::setConsoleEcho(false);
  Monkey monkey(world, driver, *o.monkeySeed);
  monkey.stayInFirstScene(o.stay);
  const MonkeyReport report = monkey.play(o.events.value_or(kDefaultMonkeyEvents));
  for (std::size_t i = 0; i < report.breaks.size() && i < kBreaksShown; ++i)
    std::cerr << "meadowhouse: monkey: " << report.breaks[i] << "\n";
  std::cout << report.summary() << std::endl;
  return report.breaks.empty();
}

// The window serves house ads the way a real SDK would, in real time; headless runs, and any run
// given --ads, follow the scripted SDK on the frame clock so they repeat exactly.
std::unique_ptr<AdsBackend> adsBackendFor(const Options& o) {
  if (o.ads) return std::make_unique<ScriptedAdsBackend>(ScriptedAdsBackend::modeNamed(*o.ads).value());
  if (o.headless) return std::make_unique<ScriptedAdsBackend>(ScriptedAdsBackend::Mode::Fill);
  return std::make_unique<OfflineAdsBackend>();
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
  const bool monkeyHappy = !o.monkeySeed || runMonkey(world, driver, o);
  const auto errors = driver.run(run);
  for (const auto& e : errors) std::cerr << "meadowhouse: " << e << "\n";
  return errors.empty() && monkeyHappy ? 0 : 1;
}

// The scenes in the assets folder, by name.
std::vector<std::string> sceneNames(const std::filesystem::path& assets) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "scenes", error))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The end of --help: what a newcomer needs beside the options.
std::string helpFooter(const Options& o, const char* argv0) {
  const std::filesystem::path assets = o.assets ? *o.assets : defaultAssets(argv0);
  std::string scenes;
  for (const std::string& name : sceneNames(assets)) scenes += (scenes.empty() ? "" : ", ") + name;
  std::string data = "--data-dir, or else the system's folder for the game";
  if (o.dataDir) data = o.dataDir->string();
  else if (std::optional<std::filesystem::path> pref =
               platformPrefPath(Project::settings().organisation, Project::settings().application))
    data = pref->string();
  return "\nScenes (in " + (assets / "scenes").string() + "): " + (scenes.empty() ? "none found" : scenes) +
         "\nDefault scene: " + kFirstScene +
         "\nKeys: F11 full screen; Escape is the back key (on phones: the back button)"
         "\nSaves and settings: " + data + " (a room's save is <scene>.dat with its looks in <scene>.looks.json, the settings settings.json)"
         "\nScripts and --monkey run headless; a script's dump and shot files are written relative to the current folder.\n\n" +
         kSaveToolHelp;
}

}  // namespace

int run(int argc, char** argv) {
  Project::install(meadowHouseProject());
  if (argc >= 2 && std::string(argv[1]) == "save")
    return runSaveTool(std::vector<std::string>(argv + 2, argv + argc));

  OptionsResult parsed =
      parseOptions(argc, argv, [argv0 = argv[0]](const Options& o) { return helpFooter(o, argv0); });
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
    return parsed.exitCode;
  }
  const Options& o = *parsed.options;
  AssetRoot::set(o.assets ? *o.assets : defaultAssets(argv[0]));
  if (o.dataDir) Storage::setDataFolder(*o.dataDir);
  if (o.seed) Random::seed(*o.seed);
  // Scripted runs pin it, so a run repeats on any machine.
  if (o.network) NetworkReachability::setOverride(*o.network == "online");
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
  // On the heap: in a browser the game goes on after this function has returned.
  auto world = std::make_unique<World>();
  world->service<MobileAds>().useBackend(adsBackendFor(o));
  AudioSystem& audio = world->service<AudioSystem>();
  audio.setMuted(o.mute);
  if (o.headless) {
    // Headless runs stay silent and record the links they would open.
    audio.useBackend(std::make_unique<SilentAudioBackend>());
    if (!loadFirstScene(*world, scene)) return 1;
    return runHeadless(*world, o, std::move(script));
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
  return playInWindow(std::move(world), std::move(window), [scene](World& w) { return loadFirstScene(w, scene); });
}

}  // namespace mh::app
