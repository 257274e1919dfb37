/*
 * Times whole world frames over many objects that each carry one small component, so the figure
 * shows what the frame loop costs per object.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace {

// A component that does a little per-frame work, like most of the game's behaviours.
class Spinner : public mh::Component {
 public:
  void update() override {
    auto r = transform().localEulerAngles();
    transform().setLocalEulerAngles({0, 0, r.z + 1.0f});
  }
};

void BM_FrameUpdate(benchmark::State& state) {
  mh::Log::setConsoleEcho(false);
  mh::World world;
  for (int i = 0; i < state.range(0); ++i) {
    auto& o = world.createObject("Object" + std::to_string(i));
    // Rows of 100, spaced 0.1 apart: object 250 sits at (5.0, 0.2).
    o.transform().setLocalPosition({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.1f, 0});
    o.addComponent<Spinner>();
  }
  // Every object turns one degree per frame, so no measured frame finds the transforms at rest.
  for (auto _ : state) world.frame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
