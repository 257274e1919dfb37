/*
 * Turns script commands into pointer and key events, and advances the world by fixed-length frames
 * so that the game sees each event. run() plays the script, then the extra frames, then writes the
 * screenshot and the dump; runCommand() also works on its own, as the monkey uses it. Game time
 * passes only through frames(), and failures collect in errors_ without stopping the run.
 */
#include "app/HeadlessDriver.h"

#include <cmath>

#include "app/GameFrame.h"
#include "app/StateDump.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh::app {

namespace {
// Rounds to the nearest frame: 0.25 s is 15 frames, while 0.005 s is 0.3 of a frame and gives
// none.
int framesFor(float seconds) { return static_cast<int>(std::lround(seconds / HeadlessDriver::kFrameTime)); }
}  // namespace

void HeadlessDriver::frames(int count) {
  for (int i = 0; i < count; ++i)
    if (!runGameFrame(world_, window_, kFrameTime)) return;
}

void HeadlessDriver::seconds(float s) { frames(framesFor(s)); }

void HeadlessDriver::fail(const ScriptCommand& c, const std::string& what) {
  errors_.push_back("script line " + std::to_string(c.line) + ": " + what);
}

Vec2 HeadlessDriver::toScreen(const ScriptCommand& c) const {
  if (!c.world) return {c.x, c.y};
  const Camera* camera = world_.mainCamera();
  if (!camera) return {c.x, c.y};
  return Vec2(camera->worldToScreen({c.x, c.y, 0}));
}

// The game's own way between scenes (a load asked for, the swap at the start of the next frame),
// so a script walks the app as a door or a menu button would.
void HeadlessDriver::loadScene(const ScriptCommand& c) {
  const std::shared_ptr<SceneLoad> load = world_.scenes().loadSceneAsync(c.argument);
  // Waiting for the read here lets the single frame below make the swap, however slow the disk is;
  // failed() is asked only after that frame.
  load->waitUntilRead();
  frames(1);
  if (!load->failed()) return;
  std::string what = "the scene " + c.argument + " could not be loaded";
  for (const std::string& e : load->errors()) what += "; " + e;
  fail(c, what);
}

void HeadlessDriver::runCommand(const ScriptCommand& c) {
  Input& input = world_.input();
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait:
      seconds(c.seconds);
      break;
    case K::Press:
      pointer_ = toScreen(c);
      input.pushPointerDown(pointer_);
      frames(1);
      break;
    case K::Move: {
      const Vec2 from = pointer_;
      const Vec2 to = toScreen(c);
      // At least one step, so a move of 0 s still arrives and the division below is never by zero;
      // 0.1 s gives 6 steps, the last at 6/6 of the way.
      const int steps = std::max(1, framesFor(c.seconds));
      for (int i = 1; i <= steps; ++i) {
        pointer_ = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        input.pushPointerMove(pointer_);
        frames(1);
      }
      break;
    }
    case K::Release:
      // Lifts where the last press, move or tap left the pointer; the command's own coordinates
      // are not read.
      input.pushPointerUp(pointer_);
      frames(1);
      break;
    case K::Tap:
      pointer_ = toScreen(c);
      input.pushPointerDown(pointer_);
      frames(1);
      input.pushPointerUp(pointer_);
      frames(1);
      break;
    case K::Key:
      input.pushKey(Key::Escape, true);
      frames(1);
      input.pushKey(Key::Escape, false);
      frames(1);
      break;
    case K::Load:
      loadScene(c);
      break;
    case K::Dump:
      if (std::string error = writeStateDump(world_, c.argument); !error.empty()) fail(c, error);
      break;
    case K::Shot:
      if (std::string error = saveScreenshot(world_, c.argument); !error.empty()) fail(c, error);
      break;
  }
}

std::vector<std::string> HeadlessDriver::run(const HeadlessRun& r) {
  errors_.clear();
  if (r.script)
    for (const ScriptCommand& c : r.script->commands) {
      // A quit skips the remaining commands, but the screenshot and dump below are still
      // attempted.
      if (world_.quitRequested()) break;
      runCommand(c);
    }
  frames(std::max(1, r.extraFrames));
  if (r.screenshotFile) {
    ScriptCommand shot{ScriptCommand::Kind::Shot, 0, 0, 0, false, 0, r.screenshotFile->string()};
    runCommand(shot);
  }
  if (r.dumpFile)
    if (std::string error = writeStateDump(world_, *r.dumpFile); !error.empty()) errors_.push_back(error);
  return errors_;
}

}  // namespace mh::app
