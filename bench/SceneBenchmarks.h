#pragma once
// What the scene benchmarks share: the game's runtime made ready once, and the two figures every
// scene is measured by.
#include <benchmark/benchmark.h>

namespace mh::bench {

// The game's assets and components, with the console quiet.
void prepareGame();

// Entering `scene`: reading, checking and building it in a new world, the world's making and
// ending left out.
void measureSceneLoad(benchmark::State& state, const char* scene);

// One frame of `scene` (without drawing), past the curtain and the saver's first second, in the
// scene's steady life.
void measureSceneFrame(benchmark::State& state, const char* scene);

}  // namespace mh::bench
