/*
 * Looks layers up in the installed project settings on each call and caches nothing, so a later
 * install takes effect at once. A layer's number is its index in that list, unnamed slots
 * included.
 */
#include "platform/core/CollisionLayers.h"

#include "platform/core/ProjectSettings.h"

namespace mh::CollisionLayers {

namespace {

const std::vector<std::string>& names() { return Project::settings().collisionLayers; }

std::string knownNames() {
  std::string list;
  for (const std::string& n : names())
    if (!n.empty()) list += (list.empty() ? "\"" : ", \"") + n + "\"";
  return list;
}

}  // namespace

int nameToLayer(std::string_view name) {
  // Unused numbers have empty names, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names().size(); ++i)
    if (names()[i] == name) return static_cast<int>(i);
  return -1;
}

std::string layerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(names().size())) return {};
  return names()[static_cast<size_t>(layer)];
}

LayerMask maskOf(std::string_view name) {
  const int layer = nameToLayer(name);
  // The settings allow 32 layers at most, so the shift stays within 0..31; layer 5 gives 32.
  return layer < 0 ? 0u : (1u << layer);
}

LayerMaskResult maskOf(const std::vector<std::string>& layerNames) {
  LayerMaskResult result;
  for (const std::string& name : layerNames) {
    const int layer = nameToLayer(name);
    if (layer < 0) return {0, "\"" + name + "\" is not a collision layer (the layers are " + knownNames() + ")"};
    result.mask |= 1u << layer;
  }
  return result;
}

}  // namespace mh::CollisionLayers
