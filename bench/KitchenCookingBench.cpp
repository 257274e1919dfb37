// The kitchen's cooking and its walking game: a kitchen frame with everything at work at once
// (meat sizzling in the pan, the oven burning, the jug pouring into the glass; the kitchen at rest
// is FurnitureBench's), entering the walking game, and a frame of it with the walker walking.
#include <benchmark/benchmark.h>

#include "SceneBenchmarks.h"

#include <memory>

#include "minigames/kitchen/CharecterController.h"
#include "minigames/kitchen/Cooking.h"
#include "minigames/kitchen/FireBurner.h"
#include "minigames/kitchen/JuiceAnim.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void settleInto(mh::World& world, const char* scene, int frames, benchmark::State& state) {
  if (!world.scenes().loadNow(scene).empty()) state.SkipWithError("the scene does not load");
  for (int i = 0; i < frames; ++i) world.frame(kFrame);
}

// Everything at once, started again whenever it ends: meat on the pan from raw, the oven lit,
// juice in the jug poured into an empty glass.
void startEverything(mh::World& world) {
  mh::GameObject* meat = world.find("Meat");
  mh::GameObject* point = mh::ObjectPath::resolve(world, "Kitchen/Cooker/Pan/Point1");
  if (meat && point && meat->transform().parent() != &point->transform()) meat->transform().setParent(&point->transform(), false);
  if (mh::GameObject* cooked = world.find("Cooked")) cooked->getComponent<mh::Renderer>()->setColor({1, 1, 1, 0});
  world.findComponent<mh::Cooking>()->StartEffect(&point->transform());
  world.findComponent<mh::FireBurner>()->StartEffect(nullptr);
  world.find("Juice")->getComponent<mh::Renderer>()->setColor({1, 1, 1, 1});
  world.find("GlassJuice")->getComponent<mh::Renderer>()->setColor({1, 1, 1, 0});
  world.findComponent<mh::JuiceAnim>()->StartEffect(nullptr);
}

void BM_KitchenFrameCookingPouringAndBurning(benchmark::State& state) {
  mh::bench::prepareGame();
  mh::World world;
  settleInto(world, "KitchenScene", 120, state);
  int frame = 0;
  for (auto _ : state) {
    // The pour lasts about three seconds, the fire five; all of it begins again every three.
    if (frame++ % 180 == 0) {
      state.PauseTiming();
      startEverything(world);
      state.ResumeTiming();
    }
    world.frame(kFrame);
  }
}
BENCHMARK(BM_KitchenFrameCookingPouringAndBurning)->Unit(benchmark::kMicrosecond);

void BM_WalkingGameLoad(benchmark::State& state) {
  mh::bench::prepareGame();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<mh::World>();
    state.ResumeTiming();
    if (!world->scenes().loadNow("KitchenMiniGame").empty()) state.SkipWithError("the scene does not load");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WalkingGameLoad)->Unit(benchmark::kMicrosecond);

void BM_WalkingGameFrameWalking(benchmark::State& state) {
  mh::bench::prepareGame();
  mh::World world;
  settleInto(world, "KitchenMiniGame", 200, state);
  int frame = 0;
  for (auto _ : state) {
    // Up and down the first stretch of path, never reaching the goal.
    const bool right = (frame++ / 120) % 2 == 0;
    mh::CharecterController::right = right;
    mh::CharecterController::left = !right;
    world.frame(kFrame);
  }
  mh::CharecterController::clearDirections();
}
BENCHMARK(BM_WalkingGameFrameWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
