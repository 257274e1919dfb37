#pragma once
// What the command line asked for.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mh::app {

struct Options {
  bool headless = false;
  std::string scene;  // empty: the game's first scene
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dump;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assets;
  std::optional<int> frames;
  std::optional<float> seconds;
  std::optional<unsigned long long> seed;
  bool mute = false;
};

struct OptionsResult {
  std::optional<Options> options;
  int exitCode = 0;     // when options is empty: 0 after --help, else the error's code
  std::string message;  // help text or error
};

OptionsResult parseOptions(int argc, char** argv);

}  // namespace mh::app
