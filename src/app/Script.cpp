/*
 * Turns script text into a list of commands, or into a list of error messages. Each line loses its
 * comment and is split at white space; its first word then decides which arguments are read into a
 * fresh command. A bad line adds one message and parsing goes on, so a single pass reports all the
 * bad lines. The result holds a script only if no line failed, and text with no commands gives an
 * empty script, not an error.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/Options.h"
#include "platform/core/FloatText.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/TextFile.h"

namespace mh::app {

namespace {

// Scripts are written by hand or by a test: a few kilobytes. A megabyte is no script.
constexpr std::size_t kLargestScript = 1 << 20;

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be used up: "1.5s" stops at the "s" and is refused. Infinity and NaN are
// refused too, so callers only see finite values.
std::optional<float> number(const std::string& word) {
  float value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = fromChars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Refers to the caller's words and command, so it must not outlive them. Each check returns false
// and leaves its text in `error`, which lets callers chain checks with && and stop at the first
// failure.
struct LineParser {
  const std::vector<std::string>& w;
  ScriptCommand& cmd;
  std::string error;

  // Word 0 is the command, so it is not counted. This has to pass before the readers run, because
  // they index `w` without checking its size.
  bool expectCount(size_t minArgs, size_t maxArgs) {
    const size_t args = w.size() - 1;
    if (args >= minArgs && args <= maxArgs) return true;
    error = "'" + w[0] + "' takes " +
            (minArgs == maxArgs ? std::to_string(minArgs) : std::to_string(minArgs) + " to " + std::to_string(maxArgs)) +
            " argument" + (maxArgs == 1 ? "" : "s");
    return false;
  }
  bool readNumber(size_t index, float& out) {
    auto v = number(w[index]);
    if (!v) {
      error = "'" + w[index] + "' is not a number";
      return false;
    }
    out = *v;
    return true;
  }
  // A wait or a move's duration: at most a day, so it always counts in frames.
  bool readTime(size_t index, float& out) {
    auto v = number(w[index]);
    if (!v || *v < 0 || *v > kLongestRunSeconds) {
      error = "'" + w[index] + "' is not a time from 0 to " + std::to_string(static_cast<int>(kLongestRunSeconds)) +
              " seconds";
      return false;
    }
    out = *v;
    return true;
  }
  bool readPoint() { return readNumber(1, cmd.x) && readNumber(2, cmd.y); }
};

std::string parseLine(const std::vector<std::string>& w, ScriptCommand& cmd) {
  LineParser p{w, cmd, {}};
  std::string verb = w[0];
  const std::string worldSuffix = "-world";
  // The length test keeps a bare "-world" whole, so it ends as an unknown command. "press-world"
  // loses its last six characters and goes on as "press".
  if (verb.size() > worldSuffix.size() && verb.compare(verb.size() - worldSuffix.size(), worldSuffix.size(), worldSuffix) == 0) {
    verb.resize(verb.size() - worldSuffix.size());
    cmd.world = true;
    if (verb != "press" && verb != "move" && verb != "tap") return "'" + w[0] + "' is not a command";
  }
  using K = ScriptCommand::Kind;
  if (verb == "wait") {
    cmd.kind = K::Wait;
    if (p.expectCount(1, 1)) p.readTime(1, cmd.seconds);
  } else if (verb == "press" || verb == "tap") {
    cmd.kind = verb == "press" ? K::Press : K::Tap;
    if (p.expectCount(2, 2)) p.readPoint();
  } else if (verb == "move") {
    cmd.kind = K::Move;
    // Four words mean the command, X, Y and a duration. With three, `seconds` keeps its default of
    // 0.
    if (p.expectCount(2, 3) && p.readPoint() && w.size() == 4) p.readTime(3, cmd.seconds);
  } else if (verb == "release") {
    cmd.kind = K::Release;
    p.expectCount(0, 0);
  } else if (verb == "key") {
    cmd.kind = K::Key;
    if (p.expectCount(1, 1)) {
      // The spelling is kept as written, so whoever runs the command meets both "back" and
      // "escape".
      cmd.argument = w[1];
      if (cmd.argument != "escape" && cmd.argument != "back")
        p.error = "unknown key '" + w[1] + "' (known: back, escape)";
    }
  } else if (verb == "load") {
    cmd.kind = K::Load;
    if (p.expectCount(1, 1)) {
      cmd.argument = w[1];
      if (!SceneManager::isValidSceneName(cmd.argument)) p.error = "'" + w[1] + "' is not a scene name";
    }
  } else if (verb == "dump" || verb == "shot") {
    cmd.kind = verb == "dump" ? K::Dump : K::Shot;
    if (p.expectCount(1, 1)) cmd.argument = w[1];
  } else {
    p.error = "'" + w[0] + "' is not a command";
  }
  // Empty when the line was good. After an error the command may be half filled, and the caller
  // drops it.
  return p.error;
}

}  // namespace

ScriptParseResult parseScript(const std::string& text, const std::string& fileLabel) {
  ScriptParseResult result;
  Script script;
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines are skipped, so messages give the line's place in the file.
    ++lineNumber;
    // A comment starts with a '#' at the start of a word, so file names may still hold one.
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        // In "shot a#1.png # door" the first '#' follows a letter and stays; the second follows a
        // space, so the line is cut to "shot a#1.png ".
        line.resize(i);
        break;
      }
    const auto w = words(line);
    if (w.empty()) continue;
    ScriptCommand cmd;
    cmd.line = lineNumber;
    if (std::string error = parseLine(w, cmd); !error.empty())
      result.errors.push_back(fileLabel + ":" + std::to_string(lineNumber) + ": " + error);
    else
      script.commands.push_back(std::move(cmd));
  }
  if (result.errors.empty()) result.script = std::move(script);
  return result;
}

ScriptParseResult readScript(const std::filesystem::path& file) {
  std::string text;
  if (std::string error = readTextFile(file, kLargestScript, text); !error.empty())
    return {std::nullopt, {"meadowhouse: the script " + error}};
  return parseScript(text, file.string());
}

}  // namespace mh::app
