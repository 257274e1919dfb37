#pragma once
// Runs the game without a window: a fixed 1/60 s clock, input from a script, screenshots and
// state dumps on request. Tests, benchmarks, bug reports and CI play the real game this way.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/core/Math.h"
#include "platform/window/HeadlessWindow.h"

namespace mh {
class World;
}

namespace mh::app {

struct HeadlessRun {
  std::optional<Script> script;
  int extraFrames = 1;  // after the script (at least one, so the last input is seen)
  std::optional<std::filesystem::path> dumpFile;
  std::optional<std::filesystem::path> screenshotFile;
};

class HeadlessDriver {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;
  explicit HeadlessDriver(World& world) : world_(world) {}

  // Plays the run; returns the errors met (a failed screenshot or dump), empty when all went well.
  std::vector<std::string> run(const HeadlessRun& run);
  // Plays one script command; a failed dump, shot or load is kept for errors().
  void runCommand(const ScriptCommand& command);
  // Runs this many 1/60 s frames (fewer if the game quits).
  void frames(int count);
  // Runs the frames of `s` seconds.
  void seconds(float s);
  // The errors met so far.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void loadScene(const ScriptCommand& c);
  Vec2 toScreen(const ScriptCommand& c) const;
  void fail(const ScriptCommand& c, const std::string& what);

  World& world_;
  HeadlessWindow window_;
  Vec2 pointer_{0, 0};
  std::vector<std::string> errors_;
};

}  // namespace mh::app
