/*
 * Translates between layer names, numbers and masks through a table in which a layer's index is
 * its number.
 */
#include "platform/physics/CollisionLayers.h"

#include <array>

namespace mh::CollisionLayers {

namespace {
// The game's layers; the first five are the usual built-in ones.
constexpr std::array<std::string_view, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "InteractableObject", "Ground", "Character", "Ball", "", "", "", "",
};
}  // namespace

int nameToLayer(std::string_view name) {
  // Unnamed layers are empty entries, so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string layerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
  return std::string(kNames[static_cast<size_t>(layer)]);
}

LayerMask maskOf(std::string_view name) {
  const int layer = nameToLayer(name);
  // An unknown name gives a mask that matches no layer; "Ground" is layer 9 and gives 0x200.
  return layer < 0 ? 0u : (1u << layer);
}

}  // namespace mh::CollisionLayers
