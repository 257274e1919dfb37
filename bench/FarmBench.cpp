// The farm's scenes: what a visit costs once the loading screen hands over (reading, checking
// and building the scene), and one frame of each (without drawing) while its birds, frogs,
// animals and saver run.
#include <benchmark/benchmark.h>

#include <array>

#include "SceneBenchmarks.h"

namespace {

constexpr std::array<const char*, 6> kFarm = {"3.CropFieldScene",   "4.FarmHouseScene", "5.CowBarnScene",
                                             "6.HorseStableScene", "7.HenShedIndoor",  "8.HenShedOutdoorScene"};

void BM_FarmSceneLoad(benchmark::State& state) {
  mh::bench::measureSceneLoad(state, kFarm[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(BM_FarmSceneLoad)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_FarmSceneFrame(benchmark::State& state) {
  mh::bench::measureSceneFrame(state, kFarm[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(BM_FarmSceneFrame)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
