#include "platform/render/SortingLayers.h"

#include <array>

namespace mh::SortingLayers {

namespace {
constexpr std::array<std::string_view, 3> kLayers = {"Default", "Character_Layer", "Drag_Layer"};
}

int rankOf(std::string_view name) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == name) return static_cast<int>(i);
  return 0;
}

bool isKnown(std::string_view name) {
  for (std::string_view l : kLayers)
    if (l == name) return true;
  return false;
}

}  // namespace mh::SortingLayers
