// The washroom: what entering it costs (reading, checking and building the room with its cast),
// and a frame of it at its busiest toys: the sponge rubbed over a dust spot (the 3D trigger test
// every physics step) or the hand shower held and spraying over the bath.
#include <benchmark/benchmark.h>

#include "SceneBenchmarks.h"

#include <cmath>
#include <memory>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_WashroomLoad(benchmark::State& state) {
  mh::bench::prepareGame();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<mh::World>();
    state.ResumeTiming();
    if (!world->scenes().loadNow("WashroomScene").empty()) state.SkipWithError("the scene does not load");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WashroomLoad)->Unit(benchmark::kMicrosecond);

// 0: the sponge from its shelf rubbed to and fro over a spot (which the bench keeps dirty, so it
// never clears); 1: the shower held in the bath, moved in small circles while it sprays.
void BM_WashroomToyFrame(benchmark::State& state) {
  mh::bench::prepareGame();
  const bool sponge = state.range(0) == 0;
  state.SetLabel(sponge ? "sponge rubbing" : "shower spraying");
  mh::World world;
  if (!world.scenes().loadNow("WashroomScene").empty()) state.SkipWithError("the scene does not load");
  for (int i = 0; i < 120; ++i) world.frame(kFrame);  // past the curtain
  const mh::Camera& camera = *world.mainCamera();
  mh::GameObject* toy = world.find(sponge ? "Cleaner" : "HandShower");
  mh::GameObject* spot = world.find("Dust2");
  const mh::Vec3 from = toy->transform().position() + mh::Vec3{0, 0.3f, 0};
  const mh::Vec3 over = sponge ? spot->transform().position() : mh::Vec3{-1.3f, -0.8f, 0};
  world.input().pushPointerDown(mh::Vec2(camera.worldToScreen(from)));
  world.frame(kFrame);
  long frame = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * 0.3f;
    const mh::Vec3 at = over + mh::Vec3{0.3f * std::cos(a), 0.1f * std::sin(a), 0};
    world.input().pushPointerMove(mh::Vec2(camera.worldToScreen(at)));
    world.frame(kFrame);
    if (sponge && frame % 30 == 0) spot->getComponent<mh::SpriteRenderer>()->setColor({1, 1, 1, 1});
  }
}
BENCHMARK(BM_WashroomToyFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
