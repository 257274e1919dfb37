#pragma once
// The game's log: plain information and error lines, sent to spdlog and kept in memory so the
// headless driver can put them in the state dump and tests can read them. Safe to call from any
// thread (an ads SDK logs from its own), and bounded: the newest kKeptLines lines are kept, each
// cut at kLongestLine bytes, so a chatty or looping caller cannot grow the memory or the dump.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mh::Log {

inline constexpr std::size_t kKeptLines = 2000;
inline constexpr std::size_t kLongestLine = 4096;

// Logs one line at the given level.
void info(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);

// A copy of the lines kept since the last clear(), oldest first (info, warnings and errors
// alike); when older lines had to go, the first line says how many.
std::vector<std::string> captured();
// Forgets the kept lines.
void clear();

// Silences the console echo (tests and benchmarks); capture goes on.
void setConsoleEcho(bool enabled);

}  // namespace mh::Log
