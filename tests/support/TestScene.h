#pragma once
// Helpers for tests that build a world from scene text.
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace mh::test {

// Registers every component type (the game's and the demo scenes'), points the asset root at
// the test asset folder (the game's assets and the demo scenes) and silences the console log.
void prepareTestRuntime();

// Loads scene text into the world as the scene "Test"; returns the loader's errors.
std::vector<std::string> loadSceneText(World& world, const std::string& json, const std::string& name = "Test");

// Runs `count` frames of 1/60 s.
void runFrames(World& world, int count);

}  // namespace mh::test
