// The matching games: what entering one costs (reading, checking and building its scene with
// the shared title and celebration), and a frame of play at its busiest: a piece following the
// finger while the last celebration's bursts still fly.
#include <benchmark/benchmark.h>

#include "SceneBenchmarks.h"

#include <array>
#include <cmath>
#include <memory>

#include "minigames/common/TaskCelebration.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

struct Game {
  const char* scene;
  const char* piece;  // one that is carried round in circles, far from its own target
};
constexpr std::array<Game, 3> kGames = {Game{"BedroomMiniGame", "Item1"}, Game{"OfficeMiniGame", "Btn7"},
                                        Game{"ClothWash", "Cloth2"}};

void BM_MiniGameLoad(benchmark::State& state) {
  mh::bench::prepareGame();
  const Game& game = kGames[static_cast<size_t>(state.range(0))];
  state.SetLabel(game.scene);
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<mh::World>();
    state.ResumeTiming();
    if (!world->scenes().loadNow(game.scene).empty()) state.SkipWithError("the scene does not load");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MiniGameLoad)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_MiniGameCarryFrame(benchmark::State& state) {
  mh::bench::prepareGame();
  const Game& game = kGames[static_cast<size_t>(state.range(0))];
  state.SetLabel(game.scene);
  mh::World world;
  if (!world.scenes().loadNow(game.scene).empty()) state.SkipWithError("the scene does not load");
  constexpr float kFrame = 1.0f / 60.0f;
  // Past the reveal and the title, into play.
  for (int i = 0; i < 300; ++i) world.frame(kFrame);
  const mh::Camera& camera = *world.mainCamera();
  const mh::Vec3 home = world.find(game.piece)->transform().position();
  world.input().pushPointerDown(mh::Vec2(camera.worldToScreen(home)));
  world.frame(kFrame);
  mh::TaskCelebration::play(world);
  long frame = 0;
  for (auto _ : state) {
    // A small circle round the piece's home, nowhere near its target.
    const float a = static_cast<float>(frame++) * 0.1f;
    const mh::Vec3 at = home + mh::Vec3{0.4f * std::cos(a), 0.4f * std::sin(a), 0};
    world.input().pushPointerMove(mh::Vec2(camera.worldToScreen(at)));
    world.frame(kFrame);
    // A new celebration every two seconds, so bursts are always in the air.
    if (frame % 120 == 0) mh::TaskCelebration::play(world);
  }
  if (world.find(game.piece)->transform().position() == home) state.SkipWithError("the piece was not carried");
}
BENCHMARK(BM_MiniGameCarryFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
