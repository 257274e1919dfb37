// The cast at work: a frame with eight characters in view, breathing and blinking (their clips
// sampled, their meshes skinned when the frame is drawn), and one pick-up and one release of a
// character, onto the floor among its neighbours and onto a chair.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/ComponentCatalog.h"
#include "characters/CharacterManager.h"
#include "core/camera/CameraController.h"
#include "core/interaction/ItemMover.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/window/FrameDraw.h"

namespace {

using mh::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// Mum stands first in the row; she is the one picked up and let go.
const Vec3 kMum{-4.2f, -2.7f, 0.0f};
// Between C3 at x = -4.2 + 3 * 1.2 = -0.6 and C4 at x = 0.6, level with the front row, so the drop
// lands in the thick of the cast.
const Vec3 kAmongTheOthers{0.3f, -2.7f, 0.0f};
// Inside the chair's trigger box: its centre is at y = -2.1 + 0.9 * 1.35 = -0.885 and it reaches
// 0.945 either way, so y = -1.0 falls well within it.
const Vec3 kOnTheChair{4.4f, -1.0f, 0.0f};

// The names here are tied together by paths: the chair's data points at Room/Chair/Seat, Places
// lists Room/Chair, and CharacterRoom looks up Room and Room/C0. Renaming an object means changing
// each path that leads to it.
std::string roomText() {
  const char* cast[] = {"Mum", "Dad", "Grandma", "Grandpa", "Girl", "Boy", "Mum", "Dad"};
  std::string characters;
  // Templates repeat (Mum and Dad come twice), so the index gives each object its own name. Places
  // step 1.2 to the right and odd ones stand 0.55 higher: C0 is at (-4.2, -2.7), C1 at (-3.0,
  // -2.15), C7 at (4.2, -2.15). Each entry opens with a comma because it follows Places in Room's
  // child list.
  for (int i = 0; i < 8; ++i)
    characters += R"(, {"template": "Characters/)" + std::string(cast[i]) + R"(", "name": "C)" + std::to_string(i) +
                  R"(", "position": [)" + std::to_string(kMum.x + 1.2f * static_cast<float>(i)) + ", " +
                  std::to_string(kMum.y + static_cast<float>(i % 2) * 0.55f) + "]}";
  return R"({"objects": [
    {"template": "Shared/Camera"},
    {"template": "Shared/Services", "overrides": {"MainScript": {"bgTransform": "Room/Background"}}},
    {"name": "Room", "children": [
      {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Background"}]},
      {"name": "Floor", "tag": "Ground", "position": [0, -2.7], "components": [{"type": "BoxCollider2D", "size": [20, 0.3]}]},
      {"name": "Chair", "position": [4.4, -2.1], "scale": 1.35, "components": [
        {"type": "SpriteRenderer", "sprite": "KitchenScene/Chair"},
        {"type": "BoxCollider2D", "size": [1.3, 1.4], "offset": [0, 0.9], "isTrigger": true},
        {"type": "PlacingObjectData", "arrayOfPoints": ["Room/Chair/Seat"], "objectForReference_SP": "Room/Chair",
         "clipToPlay": "Characters/Mum/Sit"}],
       "children": [{"name": "Seat", "position": [0, 0.92]}]},
      {"name": "Places", "components": [{"type": "CharacterPlaces", "arrayOfPlaces": ["Room/Chair"]}]})" +
         characters + R"(]},
    {"template": "Characters/CharacterBar"}]})";
}

struct CharacterRoom {
  CharacterRoom() {
    mh::Log::setConsoleEcho(false);
    mh::AssetRoot::set(MH_ASSETS_DIR);
    mh::app::registerAllComponents();
    // Static members outlive a World, and the library may call a benchmark function several times
    // while it settles on an iteration count, so each room begins by clearing what the last one
    // left.
    mh::ComponentRegistry::global().resetClassWideState();
    auto read = mh::SceneLoader::parse(roomText(), "characters-bench.json", "Bench");
    if (!read.scene) throw std::runtime_error(read.errors.front());
    const auto errors = world.scenes().loadDescription(std::move(*read.scene));
    if (!errors.empty()) throw std::runtime_error(errors.front());
    // Past the bar's closing slide at the start.
    for (int i = 0; i < 60; ++i) world.frame(kFrame);
    mover = mh::ItemMover::instance.get();
    mum = mh::ObjectPath::resolve(world, "Room/C0")->getComponent<mh::CharacterManager>();
    if (!mover || !mum) throw std::runtime_error("no drag controller or no Mum");
  }
  Vec3 screenOf(Vec3 p) const { return world.mainCamera()->worldToScreen(p); }
  // Touches 1.2 above her position, at (-4.2, -1.5), and calls the mover directly instead of
  // queueing input, so the pick-up is measured without a frame around it.
  void pickUp() { mover->OnTouchBegin(screenOf(kMum + Vec3(0, 1.2f, 0))); }
  // What a pick-up and a release leave behind, undone: Mum standing where she began.
  void putBack() {
    mh::Transform& t = mum->transform();
    world.tweens().kill(t);
    // A step of zero time lets the killed tweens leave the list without moving anything else on.
    world.tweens().advance(0.0f);
    // Back under Room first, since a release may have given her another parent. The position and
    // scale are set afterwards because keeping the world pose can rewrite her local values.
    t.setParent(&mh::ObjectPath::resolve(world, "Room")->transform(), true);
    t.setPosition(kMum);
    t.setLocalScale({1, 1, 1});
    mover->stop = false;
    // The held item and the camera's stop flag are static, so they would carry over into the next
    // iteration and even into the next room.
    mh::ItemMover::selectedItem.reset();
    mh::CameraController::stop = false;
  }

  mh::World world;
  // Both point into objects the world owns, and hold only as long as it does.
  mh::ItemMover* mover = nullptr;
  mh::CharacterManager* mum = nullptr;
};

void BM_CharacterFrame(benchmark::State& state) {
  CharacterRoom room;
  for (auto _ : state) room.world.frame(kFrame);
}
BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMicrosecond);

// The frame and its draw list: every mesh skinned to its bones' pose.
void BM_CharacterFrameDrawn(benchmark::State& state) {
  CharacterRoom room;
  // Kept outside the loop, so every iteration fills the same draw list object.
  mh::FrameDraw frame;
  for (auto _ : state) {
    room.world.frame(kFrame);
    mh::collectFrame(room.world, frame);
    benchmark::DoNotOptimize(frame.world.items().size());
  }
}
BENCHMARK(BM_CharacterFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_CharacterPickUp(benchmark::State& state) {
  CharacterRoom room;
  for (auto _ : state) {
    room.pickUp();
    state.PauseTiming();
    // A touch that misses her would be timed as a very quick pick-up, so the run is given up
    // instead.
    if (mh::ItemMover::selectedItem.get() != &room.mum->gameObject()) {
      state.SkipWithError("Mum was not picked");
      break;
    }
    room.putBack();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CharacterPickUp)->Unit(benchmark::kMicrosecond);

// Times only EndAction and InteractedWith. The pick-up, the jump to dropAt and the clean-up run
// with the clock paused, and each pass ends with it running again, as the next PauseTiming
// expects.
void release(benchmark::State& state, Vec3 dropAt) {
  CharacterRoom room;
  for (auto _ : state) {
    state.PauseTiming();
    room.pickUp();
    room.mum->transform().setPosition(dropAt);
    mh::ItemMover::selectedItem.reset();
    state.ResumeTiming();
    room.mum->EndAction();
    room.mum->InteractedWith();
    state.PauseTiming();
    room.putBack();
    state.ResumeTiming();
  }
}
void BM_CharacterReleaseAmongOthers(benchmark::State& state) { release(state, kAmongTheOthers); }
void BM_CharacterReleaseOnChair(benchmark::State& state) { release(state, kOnTheChair); }
BENCHMARK(BM_CharacterReleaseAmongOthers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterReleaseOnChair)->Unit(benchmark::kMicrosecond);

}  // namespace
