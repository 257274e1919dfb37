/*
 * Times one simulation step and one draw-list build of a particle system held at a steady
 * population. Both benchmarks get their system from the same helper, which runs it past one full
 * lifetime before the timer starts, and both turn the time into a rate per particle from the live
 * count.
 */
#include <benchmark/benchmark.h>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureSource.h"
#include "platform/scene/World.h"

namespace {

// One emitter kept at `count` live particles: a steady rate with lifetimes of one second.
mh::ParticleSystem& steadyEmitter(mh::World& world, int count) {
  mh::GameObject& o = world.createObject("Emitter");
  // Inactive while the component is added and its fields are set, so activation finds the rate,
  // lifetime and cap already in place.
  o.setActive(false);
  auto& ps = o.addComponent<mh::ParticleSystem>();
  ps.rateOverTime = static_cast<float>(count);
  ps.startLifetime = 1.0f;
  ps.maxParticles = count;
  ps.gravityModifier = 0.5f;
  o.setActive(true);
  // 70 steps of 1/60 s come to about 1.17 s, longer than the one-second lifetime, so particles are
  // already dying as others are born when timing starts.
  for (int i = 0; i < 70; ++i) ps.simulate(1.0f / 60.0f);
  return ps;
}

void BM_ParticlesSimulate(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  mh::ParticleSystem& ps = steadyEmitter(world, static_cast<int>(state.range(0)));
  for (auto _ : state) ps.simulate(1.0f / 60.0f);
  state.counters["particles"] = static_cast<double>(ps.particleCount());
  state.SetItemsProcessed(state.iterations() * ps.particleCount());
}
BENCHMARK(BM_ParticlesSimulate)->Arg(2000)->Unit(benchmark::kMicrosecond);

// range(1): 1 draws sprite quads, 0 plain discs.
void BM_ParticlesCollectDraw(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  mh::ParticleSystem& ps = steadyEmitter(world, static_cast<int>(state.range(0)));
  if (state.range(1) == 1)
    ps.sprite = mh::Sprite::make("Bench/Spark", mh::TextureSource::image("Spark.svg", {32, 32}, true), {32, 32});
  mh::DrawList list;
  for (auto _ : state) {
    // One list serves every iteration; emptying it first keeps each pass to a single frame's
    // particles.
    list.clear();
    ps.collectDraw(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["particles"] = static_cast<double>(ps.particleCount());
  state.SetItemsProcessed(state.iterations() * ps.particleCount());
}
BENCHMARK(BM_ParticlesCollectDraw)->Args({2000, 1})->Args({2000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
