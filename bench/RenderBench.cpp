// Drawing costs: building and drawing a frame of many sprites offscreen at 1360 x 768, and the
// texture memory the kitchen needs there with the texture switches of its frame (the window's
// figures at other sizes are in WindowBench).
#include <benchmark/benchmark.h>

#include "SceneBenchmarks.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/FrameDraw.h"

namespace {

// `count` sprites of four kinds spread over the view, in a few orders, some turned.
void fillWithSprites(mh::World& world, int count) {
  world.createObject("Camera").addComponent<mh::Camera>();
  world.findComponent<mh::Camera>()->transform().setLocalPosition({0, 0, -10});
  const char* kinds[] = {"KitchenScene/Apple", "KitchenScene/Banana", "KitchenScene/Bread", "KitchenScene/Tomato"};
  for (int i = 0; i < count; ++i) {
    std::string error;
    auto& o = world.createObject("Sprite" + std::to_string(i));
    o.transform().setLocalPosition({static_cast<float>(i % 50) * 0.2f - 5.0f, static_cast<float>(i / 50 % 40) * 0.15f - 3.0f, 0});
    o.transform().setLocalScale({0.5f, 0.5f, 1});
    if (i % 7 == 0) o.transform().setLocalEulerAngles({0, 40, 15});
    auto& r = o.addComponent<mh::SpriteRenderer>();
    r.sprite = mh::Sprite::load(kinds[i % 4], error);
    r.setSortingOrder(i % 5);
  }
}

void BM_CollectDrawList(benchmark::State& state) {
  mh::bench::prepareGame();
  mh::World world;
  fillWithSprites(world, static_cast<int>(state.range(0)));
  mh::FrameDraw frame;
  for (auto _ : state) {
    mh::collectFrame(world, frame);
    benchmark::DoNotOptimize(frame.world.items().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectDrawList)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_DrawFrameOffscreen(benchmark::State& state) {
  mh::bench::prepareGame();
  mh::World world;
  fillWithSprites(world, static_cast<int>(state.range(0)));
  mh::PixelImage image;
  mh::renderScreenshot(world, image);  // textures made once, outside the timing
  for (auto _ : state) {
    const std::string error = mh::renderScreenshot(world, image);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawFrameOffscreen)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_KitchenTextureMemory(benchmark::State& state) {
  mh::bench::prepareGame();
  mh::World world;
  world.scenes().loadNow("KitchenScene");
  world.frame(1.0f / 60);
  mh::PixelImage image;
  for (auto _ : state) mh::renderScreenshot(world, image);
  const mh::TextureCacheStats stats = mh::offscreenTextureStats(world);
  state.counters["textures"] = static_cast<double>(stats.textures);
  state.counters["textureKiB"] = static_cast<double>(stats.bytes) / 1024.0;
  state.counters["switches"] = static_cast<double>(stats.switches);
}
BENCHMARK(BM_KitchenTextureMemory)->Unit(benchmark::kMillisecond);

}  // namespace
