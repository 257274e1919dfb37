#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"

namespace {

// Colliders one unit apart on a square patch of the plane that grows with their number, so a
// query of fixed size meets about the same number of them at every count: what grows is only
// the work of finding them.
struct ColliderField {
  explicit ColliderField(int count) {
    mh::Log::setConsoleEcho(false);
    side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
      mh::GameObject& o = world.createObject("C" + std::to_string(i));
      o.transform().setPosition({static_cast<float>(i % side), static_cast<float>(i / side), 0});
      if (i % 2 == 0) {
        o.addComponent<mh::BoxCollider2D>().size = {0.6f, 0.6f};
      } else {
        o.addComponent<mh::CircleCollider2D>().radius = 0.3f;
      }
    }
    world.physics().syncTransforms();
  }

  // A fixed sequence of places inside the patch, the same on every run.
  mh::Vec2 nextPoint() {
    seed = seed * 1664525u + 1013904223u;
    const float u = static_cast<float>(seed >> 8) / 16777216.0f;
    seed = seed * 1664525u + 1013904223u;
    const float v = static_cast<float>(seed >> 8) / 16777216.0f;
    return {u * static_cast<float>(side - 1), v * static_cast<float>(side - 1)};
  }

  mh::World world;
  int side = 1;
  unsigned seed = 12345u;
};

void BM_OverlapCircle(benchmark::State& state) {
  ColliderField field(static_cast<int>(state.range(0)));
  size_t found = 0;
  for (auto _ : state) {
    const auto hits = field.world.physics().overlapCircle(field.nextPoint(), 1.0f);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OverlapCircle)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
  ColliderField field(static_cast<int>(state.range(0)));
  size_t found = 0;
  float angle = 0;
  for (auto _ : state) {
    angle += 0.7f;
    const auto hits = field.world.physics().raycastAll(field.nextPoint(), {std::cos(angle), std::sin(angle)}, 10.0f);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAll)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A ray down through the whole patch, with no length limit, as the game casts them.
void BM_RaycastAllUnlimitedDown(benchmark::State& state) {
  ColliderField field(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mh::Vec2 from = field.nextPoint();
    from.y = static_cast<float>(field.side);
    benchmark::DoNotOptimize(field.world.physics().raycastAll(from, {0, -3}).data());
  }
}
BENCHMARK(BM_RaycastAllUnlimitedDown)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What every query pays first: checking each collider's transform for a change.
void BM_SyncNothingMoved(benchmark::State& state) {
  ColliderField field(static_cast<int>(state.range(0)));
  for (auto _ : state) field.world.physics().syncTransforms();
}
BENCHMARK(BM_SyncNothingMoved)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
