/*
 * Times the tween manager on its own, calling its advance directly without running world frames.
 * One benchmark keeps a fixed crowd of endless tweens moving; the other creates and ends them in
 * batches.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace {

// Endless yoyo tweens of every kind a scene runs at once, advanced one frame at a time.
void BM_TweensPerFrame(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    // Each tween has a transform to itself, so no two write to the same object. The remainder
    // deals the four kinds out evenly: 1,000 tweens make 250 of each.
    mh::Transform& t = world.createObject("Tweened" + std::to_string(i)).transform();
    switch (i % 4) {
      case 0: world.tweens().move(t, {5, 3, 0}, 1.0f).setLoops(-1, mh::LoopType::Yoyo); break;
      case 1: world.tweens().scale(t, 1.2f, 0.5f).setEase(mh::Ease::OutElastic, 0.5f, 0.5f).setLoops(-1, mh::LoopType::Yoyo); break;
      // A full turn ends facing the way it began, so it can repeat without swinging back.
      case 2: world.tweens().localRotate(t, {0, 0, 360}, 2.0f, mh::RotateMode::Beyond360).setLoops(-1); break;
      default: world.tweens().moveY(t, -0.2f, 0.5f).setEase(mh::Ease::OutSine).setLoops(-1, mh::LoopType::Yoyo); break;
    }
  }
  for (auto _ : state) world.tweens().advance(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensPerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens, as drops and taps do.
void BM_TweenChurn(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  mh::Transform& t = world.createObject("Churned").transform();
  for (auto _ : state) {
    // Zero duration lets the single advance below finish the whole batch, so live tweens do not
    // pile up from one iteration to the next.
    for (int i = 0; i < 100; ++i) world.tweens().move(t, {1, 1, 0}, 0.0f);
    world.tweens().advance(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
