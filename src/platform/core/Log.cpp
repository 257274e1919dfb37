#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace mh::Log {
namespace {

struct LogState {
  std::vector<std::string> lines;
  bool echo = true;
  std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("meadowhouse");
};

LogState& state() {
  static LogState s;
  return s;
}

void emit(spdlog::level::level_enum level, std::string_view line) {
  LogState& s = state();
  s.lines.emplace_back(line);
  if (s.echo) s.logger->log(level, "{}", line);
}

}  // namespace

void info(std::string_view line) { emit(spdlog::level::info, line); }
void warn(std::string_view line) { emit(spdlog::level::warn, line); }
void error(std::string_view line) { emit(spdlog::level::err, line); }

const std::vector<std::string>& captured() { return state().lines; }
void clear() { state().lines.clear(); }
void setConsoleEcho(bool enabled) { state().echo = enabled; }

}  // namespace mh::Log
