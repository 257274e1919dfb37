#pragma once
// Named collision layers (0..31) and masks of them.
#include <cstdint>
#include <string>
#include <string_view>

namespace mh {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

namespace CollisionLayers {

// -1 for a name that is not a layer.
int nameToLayer(std::string_view name);
// Empty for an unnamed layer.
std::string layerToName(int layer);
LayerMask maskOf(std::string_view name);

}  // namespace CollisionLayers
}  // namespace mh
