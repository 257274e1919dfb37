#pragma once
// The game's log: plain information and error lines, sent to spdlog and kept in memory so the
// headless driver can put them in the state dump and tests can read them.
#include <string>
#include <string_view>
#include <vector>

namespace mh::Log {

void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);

// Lines logged since the last clear(), in order (info, warnings and errors alike).
const std::vector<std::string>& captured();
void clear();

// Silences the console echo (tests and benchmarks); capture goes on.
void setConsoleEcho(bool enabled);

}  // namespace mh::Log
