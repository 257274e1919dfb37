/*
 * Searches the captured log by substring; a line holding the part twice counts once, and an empty
 * part matches every line.
 */
#include "support/LogLines.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace mh::test {

int countLogged(std::string_view part) {
  const auto& lines = Log::captured();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [part](const std::string& l) { return l.find(part) != std::string::npos; }));
}

}  // namespace mh::test
