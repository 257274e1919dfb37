// The bedroom and the office: what entering each costs (reading, checking and building the scene),
// one frame of each at rest (without drawing), and a bedroom frame with its fire burning, all four
// of its particle systems at work.
#include <benchmark/benchmark.h>

#include <array>

#include "SceneBenchmarks.h"
#include "minigames/bedroom_office/Bedroom.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

constexpr std::array<const char*, 2> kRooms = {"Bedroom", "OfficeScene"};

void BM_RoomLoad(benchmark::State& state) {
  mh::bench::measureSceneLoad(state, kRooms[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(BM_RoomLoad)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_RoomFrame(benchmark::State& state) {
  mh::bench::measureSceneFrame(state, kRooms[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(BM_RoomFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_BedroomFrameWithTheFireBurning(benchmark::State& state) {
  mh::bench::prepareGame();
  mh::World world;
  if (!world.scenes().loadNow("Bedroom").empty()) state.SkipWithError("the scene does not load");
  for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);
  // Lit, and kept burning: without its three-second stop, every frame measured has the whole fire.
  mh::Bedroom* room = world.findComponent<mh::Bedroom>();
  room->FireOn();
  room->cancelInvoke("FireOff");
  for (int i = 0; i < 60; ++i) world.frame(1.0f / 60.0f);
  for (auto _ : state) world.frame(1.0f / 60.0f);
}
BENCHMARK(BM_BedroomFrameWithTheFireBurning)->Unit(benchmark::kMicrosecond);

}  // namespace
