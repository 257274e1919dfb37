// The interaction core in a crowded room: one pick-up, one release (into the pan, and back to
// its start when nothing takes it) and one frame while dragging, with 50 and 5,000 draggable
// objects spread over a room much wider than the view.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ComponentCatalog.h"
#include "core/camera/CameraController.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace {

using mh::Vec2;
using mh::Vec3;

constexpr int kColumns = 100;
constexpr float kSpacingX = 0.6f;
constexpr float kSpacingY = 0.5f;
// The object the finger takes: the first of the grid, at the view's left, drawn on top of the
// ones lying under it.
const Vec3 kTaken{-4.0f, -1.0f, 0.0f};
const Vec3 kInThePan{2.0f, 2.0f, 0.0f};
const Vec3 kNowhere{2.0f, -5.5f, 0.0f};  // below the floor: nothing takes it

std::string num(float v) { return std::to_string(v); }

std::string roomText(int count) {
  std::string objects = R"(
    {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Background",
      "drawMode": 1, "size": [80, 12]}]},
    {"name": "Floor", "tag": "Ground", "position": [0, -5], "components": [{"type": "BoxCollider2D", "size": [80, 0.4]}]},
    {"name": "Pan", "position": [2, 2], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/FryingPan", "sortingOrder": 20},
      {"type": "BoxCollider2D", "size": [1.4, 0.7], "isTrigger": true},
      {"type": "PlacingObjectData", "isAutoGet": true, "objectForReference_SP": "Room/Pan"}],
     "children": [{"name": "P1", "position": [-0.3, 0]}, {"name": "P2", "position": [0.3, 0]}]})";
  for (int i = 0; i < count; ++i) {
    const float x = kTaken.x + kSpacingX * static_cast<float>(i % kColumns);
    const float y = kTaken.y - kSpacingY * static_cast<float>(i / kColumns % 8) +
                    static_cast<float>(i / (kColumns * 8)) * 0.01f;  // later layers lie on earlier ones
    objects += R"(,
    {"name": "Thing)" + std::to_string(i) + R"(", "position": [)" + num(x) + ", " + num(y) + R"(], "components": [
      {"type": "SpriteRenderer", "sprite": "KitchenScene/Apple", "sortingOrder": )" + std::to_string(i == 0 ? 10 : i % 7) + R"(},
      {"type": "BoxCollider2D", "size": [0.5, 0.4]},
      {"type": "Interactable", "arrayOfAreasToCollideWith": ["Room/Pan"]}]})";
  }
  return R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 3}, {"type": "CameraController"}]},
    {"name": "GameController", "components": [{"type": "MainScript", "bgTransform": "Room/Background"},
      {"type": "ItemMover", "interactableLayer": ["InteractableObject"]}, {"type": "SoundManager"}]},
    {"name": "Room", "children": [)" +
         objects + "]}]}";
}

// A room of `count` draggables, started.
struct Room {
  explicit Room(int count) {
    mh::Log::setConsoleEcho(false);
    mh::AssetRoot::set(MH_ASSETS_DIR);
    mh::app::registerAllComponents();
    mh::CameraController::stop = false;
    mh::ItemMover::selectedItem.reset();
    auto read = mh::SceneLoader::parse(roomText(count), "bench.json", "Bench");
    if (!read.scene) throw std::runtime_error(read.errors.front());
    const auto errors = world.scenes().loadDescription(std::move(*read.scene));
    if (!errors.empty()) throw std::runtime_error(errors.front());
    world.frame(1.0f / 60);
    mover = mh::ItemMover::instance.get();
    taken = mh::ObjectPath::resolve(world, "Room/Thing0")->getComponent<mh::Interactable>();
  }
  Vec3 screenOf(Vec3 p) const { return world.mainCamera()->worldToScreen(p); }
  // What the release routine leaves behind, undone: the object at home, the hold over.
  void putBack() {
    world.tweens().kill(taken->transform());
    world.tweens().advance(0.0f);  // killed tweens leave the list on the next step
    taken->ResetMe();
    mover->stop = false;
    mh::ItemMover::selectedItem.reset();
    mh::CameraController::stop = false;
  }
  void pickUp() { mover->OnTouchBegin(screenOf(kTaken)); }

  mh::World world;
  mh::ItemMover* mover = nullptr;
  mh::Interactable* taken = nullptr;
};

void BM_PickUp(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    room.pickUp();
    state.PauseTiming();
    if (mh::ItemMover::selectedItem.get() != &room.taken->gameObject()) {
      state.SkipWithError("the wrong object was picked");
      break;
    }
    room.putBack();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickUp)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void release(benchmark::State& state, Vec3 dropAt) {
  Room room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    room.pickUp();
    room.taken->transform().setPosition(dropAt);
    mh::ItemMover::selectedItem.reset();
    state.ResumeTiming();
    room.taken->EndAction();
    room.taken->InteractedWith();
    state.PauseTiming();
    room.putBack();
    state.ResumeTiming();
  }
}
void BM_ReleaseIntoPan(benchmark::State& state) { release(state, kInThePan); }
void BM_ReleaseBackToStart(benchmark::State& state) { release(state, kNowhere); }
BENCHMARK(BM_ReleaseIntoPan)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReleaseBackToStart)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A whole frame with the finger moving and an object in hand.
void BM_DragFrame(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  mh::Input& input = room.world.input();
  const Vec3 start = room.screenOf(kTaken);
  input.pushPointerDown(Vec2(start));
  room.world.frame(1.0f / 60);
  if (mh::ItemMover::selectedItem.get() != &room.taken->gameObject()) state.SkipWithError("nothing picked");
  int step = 0;
  for (auto _ : state) {
    const float dx = static_cast<float>(step++ % 200) * 2.0f;
    input.pushPointerMove({start.x + dx, start.y + dx * 0.5f});
    room.world.frame(1.0f / 60);
  }
}
BENCHMARK(BM_DragFrame)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same room with nothing held, for comparison.
void BM_IdleFrame(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  for (auto _ : state) room.world.frame(1.0f / 60);
}
BENCHMARK(BM_IdleFrame)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
