/*
 * Ranks a layer by its first index in the project's list, so reordering that list reorders
 * drawing.
 */
#include "platform/render/SortingLayers.h"

#include "platform/core/ProjectSettings.h"

namespace mh::SortingLayers {

int rankOf(std::string_view name) {
  const auto& layers = Project::settings().sortingLayers;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return 0;
}

}  // namespace mh::SortingLayers
