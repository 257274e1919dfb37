#pragma once
// Collision layers (0..31) by the names the project gives them, and masks of them. The scene
// loader reads layer names through here, the state dump writes them, queries take masks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// What queries see unless asked otherwise: every layer but layer 2 (the project's "Ignore
// Raycast").
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(1u << 2);

// A layer mask held by a component and set by scene files, which write it as a list of layer
// names (["InteractableObject", "Ground"]) so a room reads without a table of bit values.
struct CollisionMask {
  LayerMask bits = 0;
  operator LayerMask() const { return bits; }
  friend bool operator==(const CollisionMask&, const CollisionMask&) = default;
};

// A mask made from names, or the error that the first unknown name gives.
struct LayerMaskResult {
  LayerMask mask = 0;
  std::string error;  // empty when every name is a layer
};

namespace CollisionLayers {

// -1 for a name that is not one of the project's layers.
int nameToLayer(std::string_view name);
// Empty for an unnamed layer.
std::string layerToName(int layer);
// The mask of one layer; 0 for a name that is not a layer.
LayerMask maskOf(std::string_view name);
// The mask of every named layer; an unknown name is an error that names it and the known ones.
LayerMaskResult maskOf(const std::vector<std::string>& names);

}  // namespace CollisionLayers
}  // namespace mh
