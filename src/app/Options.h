#pragma once
// What the command line asked for.
#include <cstdint>
#include <filesystem>
#include <functional>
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
  std::optional<std::uint64_t> seed;
  std::optional<std::uint64_t> monkeySeed;  // --monkey: random play instead of a script
  std::optional<int> events;                // how many the monkey plays
  bool stay = false;                        // the monkey comes back to its first scene when led away
  bool mute = false;
  std::optional<std::string> ads;  // fill, fail or slow: the scripted ads SDK
  std::optional<std::string> network;  // online or offline: what the game is told of the network
};

// The longest stretch a run or a script's wait may ask for: a day of game time (5,184,000
// frames), far more than any test needs and small enough to count in an int.
inline constexpr double kLongestRunSeconds = 24 * 60 * 60;
// The most events one monkey run may play.
inline constexpr int kMostMonkeyEvents = 10'000'000;

struct OptionsResult {
  std::optional<Options> options;
  int exitCode = 0;     // when options is empty: 0 after --help, else the error's code
  std::string message;  // help text or error
};

// Reads the command line; `helpFooter`, given what was read so far, ends the --help text
// (scenes, keys, where data lives).
using HelpFooter = std::function<std::string(const Options&)>;
OptionsResult parseOptions(int argc, char** argv, const HelpFooter& helpFooter = {});

}  // namespace mh::app
