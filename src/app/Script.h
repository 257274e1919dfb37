#pragma once
// The headless driver's input scripts: one command a line.
//   wait S                 run S seconds of frames
//   press X Y              primary button / first touch down at screen pixel (X, Y)
//   move X Y [S]           move the pointer there, over S seconds (default: in one frame)
//   release                lift the pointer where it is
//   tap X Y                press and release
//   key back               press and release the back key (`key escape` says the same)
//   load SCENE             go to another scene, as a door or a menu would
//   press-world X Y ...    the same commands in world units (press, move, tap)
//   dump FILE              write the state dump
//   shot FILE              write a screenshot (PNG)
//   # ...                  a comment; blank lines are ignored
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mh::app {

struct ScriptCommand {
  enum class Kind { Wait, Press, Move, Release, Tap, Key, Load, Dump, Shot };
  Kind kind = Kind::Wait;
  int line = 0;
  float x = 0, y = 0;
  bool world = false;    // x, y are world units
  float seconds = 0;     // wait, move duration
  std::string argument;  // key name, scene name or file
};

struct Script {
  std::vector<ScriptCommand> commands;
};

struct ScriptParseResult {
  std::optional<Script> script;
  std::vector<std::string> errors;  // "FILE:LINE: message"
};

ScriptParseResult parseScript(const std::string& text, const std::string& fileLabel);
ScriptParseResult readScript(const std::filesystem::path& file);

}  // namespace mh::app
