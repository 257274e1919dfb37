// Scene loading: the kitchen read and checked (from its file, with the shared templates it
// places), and read, checked and built into a fresh world; then generated scenes of 5,000 to
// 20,000 objects, each referring to the one before, to show that loading grows linearly.
#include <benchmark/benchmark.h>

#include "SceneBenchmarks.h"

#include <memory>
#include <string>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

// `count` objects at the root, each with a button wired to the object before it. With
// `sameNames` they are all "Item", so references read "Item#2", "Item#3", ...
std::string manyObjects(int count, bool sameNames) {
  std::string objects;
  objects.reserve(static_cast<size_t>(count) * 120);
  auto path = [&](int i) { return sameNames ? (i == 0 ? std::string("Item") : "Item#" + std::to_string(i + 1)) : "O" + std::to_string(i); };
  for (int i = 0; i < count; ++i) {
    if (i) objects += ",\n";
    objects += R"({"name": ")" + (sameNames ? std::string("Item") : path(i)) + R"(", "position": [)" +
               std::to_string(i % 100) + ", " + std::to_string(i / 100) + R"(], "components": [{"type": "Button", "clickTarget": ")" +
               path(i == 0 ? 0 : i - 1) + R"("}]})";
  }
  return R"({"objects": [)" + objects + "]}";
}

void BM_KitchenRead(benchmark::State& state) {
  mh::bench::prepareGame();
  const auto file = mh::SceneManager::fileOf("KitchenScene");
  for (auto _ : state) {
    mh::SceneReadResult read = mh::SceneLoader::readFile(file, "KitchenScene");
    if (!read.scene) state.SkipWithError("the kitchen does not read");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_KitchenRead)->Unit(benchmark::kMicrosecond);

void BM_KitchenLoad(benchmark::State& state) {
  mh::bench::prepareGame();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<mh::World>();
    state.ResumeTiming();
    if (!world->scenes().loadNow("KitchenScene").empty()) state.SkipWithError("the kitchen does not load");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KitchenLoad)->Unit(benchmark::kMicrosecond);

void BM_ManyObjectsLoad(benchmark::State& state) {
  mh::bench::prepareGame();
  const int count = static_cast<int>(state.range(0));
  const std::string text = manyObjects(count, state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<mh::World>();
    state.ResumeTiming();
    mh::SceneReadResult read = mh::SceneLoader::parse(text, "many.json", "Many");
    if (!read.scene || !world->scenes().loadDescription(std::move(*read.scene)).empty())
      state.SkipWithError("the generated scene does not load");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ManyObjectsLoad)
    ->ArgsProduct({{5000, 10000, 20000}, {0, 1}})
    ->ArgNames({"objects", "sameNames"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
