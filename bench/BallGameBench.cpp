// The ball game's aiming: what the trajectory preview costs each frame of a pull (every dot
// placed on the flight the pull would give), and a whole frame of the game while the finger
// pulls, in the real scene.
#include <benchmark/benchmark.h>

#include "SceneBenchmarks.h"

#include "minigames/gaming_room/BallController.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

// The real game with its ball out and the finger down, pulling.
struct Aiming {
  mh::World world;
  mh::BallController* ball = nullptr;

  Aiming() {
    if (!world.scenes().loadNow("GamingRoomMiniGame").empty()) return;
    for (int i = 0; i < 240; ++i) world.frame(1.0f / 60.0f);  // past the title
    world.input().pushPointerDown({600, 300});
    world.frame(1.0f / 60.0f);
    world.input().pushPointerMove({450, 120});
    world.frame(1.0f / 60.0f);
    if (mh::GameObject* o = world.find("Ball")) ball = o->getComponent<mh::BallController>();
    if (ball && !ball->aiming) ball = nullptr;
  }
};

void BM_BallTrajectoryPreview(benchmark::State& state) {
  mh::bench::prepareGame();
  Aiming game;
  if (!game.ball) {
    state.SkipWithError("the ball is not being aimed");
    return;
  }
  state.SetLabel(std::to_string(game.ball->Path.size()) + " dots");
  for (auto _ : state) game.ball->CalculatepATH();
}
BENCHMARK(BM_BallTrajectoryPreview)->Unit(benchmark::kMicrosecond);

void BM_BallGameFrameWhileAiming(benchmark::State& state) {
  mh::bench::prepareGame();
  Aiming game;
  if (!game.ball) {
    state.SkipWithError("the ball is not being aimed");
    return;
  }
  for (auto _ : state) game.world.frame(1.0f / 60.0f);
}
BENCHMARK(BM_BallGameFrameWhileAiming)->Unit(benchmark::kMicrosecond);

}  // namespace
