/*
 * Each line is cut to the byte limit, then, under one mutex, echoed through spdlog and appended to
 * a deque that gives up its oldest line when over its limit. Reading and clearing take the same
 * mutex, so a copy never catches a line half added. The echo switch is atomic and changes without
 * the lock.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <deque>
#include <mutex>

namespace mh::Log {
namespace {

struct LogState {
  std::mutex mutex;
  std::deque<std::string> lines;
  std::size_t dropped = 0;  // lines pushed out since the last clear
  std::atomic<bool> echo = true;
  std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("meadowhouse");
};

LogState& state() {
  // Built on the first call, which the language makes safe even when threads race to it.
  static LogState s;
  return s;
}

std::string bounded(std::string_view line) {
  if (line.size() <= kLongestLine) return std::string(line);
  std::string cut(line.substr(0, kLongestLine));
  // Cut on a character boundary, so the dump stays valid UTF-8.
  while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
  // The loop stops at a lead byte, which goes too, even if its character was complete: a cut right
  // after a two-byte character drops both bytes.
  if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0x80)) cut.pop_back();
  return cut + " [... " + std::to_string(line.size() - cut.size()) + " more bytes]";
}

void emit(spdlog::level::level_enum level, std::string_view line) {
  LogState& s = state();
  std::string kept = bounded(line);
  // One lock around both, so the console shows the lines in the order they are kept.
  std::lock_guard lock(s.mutex);
  // Passed as an argument, so braces in the line are not read as a format.
  if (s.echo) s.logger->log(level, "{}", kept);
  s.lines.push_back(std::move(kept));
  if (s.lines.size() > kKeptLines) {
    s.lines.pop_front();
    ++s.dropped;
  }
}

}  // namespace

void info(std::string_view line) { emit(spdlog::level::info, line); }
void warn(std::string_view line) { emit(spdlog::level::warn, line); }
void error(std::string_view line) { emit(spdlog::level::err, line); }

std::vector<std::string> captured() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> out;
  out.reserve(s.lines.size() + 1);
  if (s.dropped > 0) out.push_back("(" + std::to_string(s.dropped) + " earlier lines dropped)");
  out.insert(out.end(), s.lines.begin(), s.lines.end());
  return out;
}

void clear() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
  s.dropped = 0;
}

void setConsoleEcho(bool enabled) { state().echo = enabled; }

}  // namespace mh::Log
