#pragma once
// Sorting layers, back to front: "Default", "Character_Layer", "Drag_Layer".
#include <string>
#include <string_view>

namespace mh::SortingLayers {

// Draw rank of a layer name; an unknown name ranks as "Default" (0).
int rankOf(std::string_view name);
bool isKnown(std::string_view name);

}  // namespace mh::SortingLayers
