#pragma once
// Named collision layers (0..31) and masks of them.
#include <cstdint>
#include <string>
#include <string_view>

namespace mh {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// What queries see unless asked otherwise: every layer but "Ignore Raycast" (layer 2).
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << 2);

namespace CollisionLayers {

// -1 for a name that is not a layer.
int nameToLayer(std::string_view name);
// Empty for an unnamed layer.
std::string layerToName(int layer);
LayerMask maskOf(std::string_view name);

}  // namespace CollisionLayers
}  // namespace mh
