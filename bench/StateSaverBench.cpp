// The room's save on leaving and its load on coming back, in a room of 1,500 listed objects
// (1,500 transforms and a few switchers, state changers and generators) and in the kitchen: the
// record alone, the record written to its file (atomically, synced to the disk), and the file
// read, checked and applied.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/ComponentCatalog.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/storage/Storage.h"

namespace {

// How many switchers, state changers and generators roomText makes of each kind. The saver's lists
// are built from the same number, so every listed path has its object.
constexpr int kTaps = 20;

std::string num(float v) { return std::to_string(v); }

// Builds a JSON array of quoted names numbered from zero: prefix "Room/Switch" with count 2 gives
// ["Room/Switch0", "Room/Switch1"], and a count of 0 gives []. The prefix goes in unescaped, so it
// must hold no quotes or backslashes.
std::string listOf(const std::string& prefix, int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ", \"" : "\"") + prefix + std::to_string(i) + "\"";
  return "[" + list + "]";
}

// `count` draggables on the floor of a wide room, every one of them listed.
std::string roomText(int count) {
  std::string objects = R"(
    {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Background",
      "drawMode": 1, "size": [80, 12]}]})";
  // Each thing stands 0.05 to the right of the last, so 1,500 of them run from x = -38 to 36.95,
  // within a width of 80 about the origin. The height climbs by 0.001 and starts again every 500,
  // from -2.0 to -1.501.
  for (int i = 0; i < count; ++i) {
    // The comma leads each entry because the background always comes first, so the text stays
    // valid JSON even with no things at all.
    objects += R"(,
    {"name": "Thing)" + std::to_string(i) + R"(", "position": [)" + num(-38.0f + 0.05f * static_cast<float>(i)) + ", " +
               num(-2.0f + 0.001f * static_cast<float>(i % 500)) + R"(], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": )" + std::to_string(i % 9) + R"(},
      {"type": "BoxCollider2D", "size": [0.5, 0.4]}, {"type": "Interactable"}]})";
  }
  for (int i = 0; i < kTaps; ++i) {
    const std::string n = std::to_string(i);
    objects += R"(,
    {"name": "Switch)" + n + R"(", "components": [{"type": "SwitcherObject"}]},
    {"name": "Changer)" + n + R"(", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Cup"},
      {"type": "StateChangerObject", "isSpriteBased": true, "arrayOfSpritesToChangeWith": ["KitchenScene/Cup", "KitchenScene/Mug"]}]},
    {"name": "Source)" + n + R"(", "components": [{"type": "ObjectGenerator"}]})";
  }
  // The generated objects become children of Room, which is why the saver's lists name them by
  // paths such as "Room/Thing0". The things appear in both the saved list and the list of all
  // objects.
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 3}, {"type": "CameraController"}]},
    {"name": "GameController", "components": [{"type": "MainScript", "bgTransform": "Room/Background"},
      {"type": "ItemMover", "interactableLayer": ["InteractableObject"]}, {"type": "SoundManager"}]},
    {"name": "Room", "children": [)" +
         objects + R"(]},
    {"name": "Saver", "components": [{"type": "StateSaverAndLoader",
      "arrayOfObjectStateToSave": )" + listOf("Room/Thing", count) + R"(,
      "arrayOfAllObjects": )" + listOf("Room/Thing", count) + R"(,
      "arrayOfSwitcherObjects": )" + listOf("Room/Switch", kTaps) + R"(,
      "arrayOfStateChangerObjects": )" + listOf("Room/Changer", kTaps) + R"(,
      "arrayOfGeneratorsObjects": )" + listOf("Room/Source", kTaps) + R"(}]}]})";
}

// A started room (the big one, or the kitchen) with a data folder of its own and one save in it.
struct SavedRoom {
  explicit SavedRoom(int count) {
    prepare();
    auto read = mh::SceneLoader::parse(roomText(count), "bench.json", "BenchRoom");
    if (!read.scene) throw std::runtime_error(read.errors.front());
    start(world.scenes().loadDescription(std::move(*read.scene)));
  }
  SavedRoom() {
    prepare();
    start(world.scenes().loadNow("KitchenScene"));
  }
  // The world is a member, so it is still alive while the folder is deleted. The error code
  // overload keeps a failed removal from throwing out of the destructor.
  ~SavedRoom() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Runs before either constructor loads its scene, because loading needs the asset folder and the
  // registered components. Resetting class-wide state keeps an earlier benchmark's room from
  // carrying over into this one.
  void prepare() {
    mh::Log::setConsoleEcho(false);
    mh::AssetRoot::set(MH_ASSETS_DIR);
    mh::app::registerAllComponents();
    mh::ComponentRegistry::global().resetClassWideState();
    // The process id keeps two benches running at once out of each other's saves. A leftover
    // folder of the same name is removed next, so the room starts with no old save.
    folder = std::filesystem::temp_directory_path() / ("mh-saver-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    mh::Storage::setDataFolder(folder);
  }
  // The order matters: load errors stop everything, one frame runs, and only then is the saver
  // looked up. A scene without a saver leaves the pointer null, which the timing functions check;
  // otherwise a first save is made, so that loadRoom has a file to read.
  void start(const std::vector<std::string>& errors) {
    if (!errors.empty()) throw std::runtime_error(errors.front());
    world.frame(1.0f / 60);
    saver = mh::StateSaverAndLoader::instance.get();
    if (saver && !saver->SaveTheState()) throw std::runtime_error("the first save failed");
  }

  std::filesystem::path folder;
  mh::World world;
  // Not owned: the saver is a component of the world above and must not be used after that world
  // is gone.
  mh::StateSaverAndLoader* saver = nullptr;
};

void recordRoom(benchmark::State& state, SavedRoom& room) {
  // Returning before the loop is allowed once the run is marked as skipped.
  if (!room.saver) return state.SkipWithError("the room has no saver");
  for (auto _ : state) {
    mh::MyLevelData record = room.saver->recordTheState();
    benchmark::DoNotOptimize(record);
  }
}

void saveRoom(benchmark::State& state, SavedRoom& room) {
  if (!room.saver) return state.SkipWithError("the room has no saver");
  for (auto _ : state)
    if (!room.saver->SaveTheState()) return state.SkipWithError("a save failed");
  // Read once after the loop, so the size lookup stays out of the timing.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(room.saver->pathName));
}

// Restores the same room repeatedly from the save on disk. No frame runs between restores, so the
// figure holds no scene work besides the restore itself.
void loadRoom(benchmark::State& state, SavedRoom& room) {
  if (!room.saver) return state.SkipWithError("the room has no saver");
  for (auto _ : state)
    if (!room.saver->restoreNow()) return state.SkipWithError("the save could not be restored");
}

// The room is local, so each call builds, saves and deletes its own. The library may call this
// several times while it settles the iteration count, and that setup is outside the timed loop.
void BM_RecordRoom1500(benchmark::State& state) {
  SavedRoom room(1500);
  recordRoom(state, room);
}
BENCHMARK(BM_RecordRoom1500)->Unit(benchmark::kMicrosecond);

void BM_SaveRoom1500(benchmark::State& state) {
  SavedRoom room(1500);
  saveRoom(state, room);
}
BENCHMARK(BM_SaveRoom1500)->Unit(benchmark::kMicrosecond);

void BM_LoadRoom1500(benchmark::State& state) {
  SavedRoom room(1500);
  loadRoom(state, room);
}
BENCHMARK(BM_LoadRoom1500)->Unit(benchmark::kMicrosecond);

void BM_SaveKitchen(benchmark::State& state) {
  // The default constructor loads the kitchen in place of a generated room.
  SavedRoom kitchen;
  saveRoom(state, kitchen);
}
BENCHMARK(BM_SaveKitchen)->Unit(benchmark::kMicrosecond);

void BM_LoadKitchen(benchmark::State& state) {
  SavedRoom kitchen;
  loadRoom(state, kitchen);
}
BENCHMARK(BM_LoadKitchen)->Unit(benchmark::kMicrosecond);

}  // namespace
