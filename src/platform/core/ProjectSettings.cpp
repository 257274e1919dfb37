/*
 * Holds one process-wide settings object, which starts with the defaults and is replaced only once
 * the new settings pass the checks, so a refused install leaves the old ones in place. The getters
 * return references into it, so they show a later install too.
 */
#include "platform/core/ProjectSettings.h"

#include <set>
#include <stdexcept>

namespace mh::Project {

namespace {

ProjectSettings& installed() {
  static ProjectSettings s;
  return s;
}

void checkNamesOnce(const std::vector<std::string>& names, const char* what) {
  std::set<std::string> seen;
  for (const std::string& n : names)
    if (!n.empty() && !seen.insert(n).second)
      throw std::invalid_argument(std::string("the ") + what + " layer \"" + n + "\" is named twice");
}

void check(const ProjectSettings& s) {
  // A layer mask has 32 bits, one for each layer number.
  if (s.collisionLayers.size() > 32) throw std::invalid_argument("more than 32 collision layers");
  if (s.sortingLayers.empty()) throw std::invalid_argument("no sorting layer");
  for (const std::string& n : s.sortingLayers)
    if (n.empty()) throw std::invalid_argument("a sorting layer without a name");
  checkNamesOnce(s.collisionLayers, "collision");
  checkNamesOnce(s.sortingLayers, "sorting");
  // Negated so that a NaN size, which fails every comparison, is refused too.
  if (!(s.screen.width >= 1.0f && s.screen.height >= 1.0f)) throw std::invalid_argument("an empty logical screen");
}

}  // namespace

void install(ProjectSettings settings) {
  check(settings);
  installed() = std::move(settings);
}

const ProjectSettings& settings() { return installed(); }
const LogicalScreen& screen() { return installed().screen; }

}  // namespace mh::Project
