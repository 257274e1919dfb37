#pragma once
// Sorting layers by the names the project gives them, back to front.
#include <string_view>

namespace mh::SortingLayers {

// Draw rank of a layer name; an unknown name ranks as the first layer (0).
int rankOf(std::string_view name);

}  // namespace mh::SortingLayers
