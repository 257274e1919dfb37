/*
 * Keeps the lines it has logged per object and finds repeats by a linear search for identical
 * text.
 */
#include "platform/core/LogOnce.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace mh {

void LogOnce::info(std::string_view line) {
  if (hasLogged(line)) return;
  logged_.emplace_back(line);
  Log::info(line);
}

bool LogOnce::hasLogged(std::string_view line) const {
  return std::find(logged_.begin(), logged_.end(), line) != logged_.end();
}

}  // namespace mh
