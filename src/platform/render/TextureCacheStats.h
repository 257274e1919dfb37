#pragma once
// What a drawing backend's textures cost: how many it holds, their bytes, and how often its last
// frame switched from one texture to another; and how many pictures are still being made.
#include <cstddef>

namespace mh {

struct TextureCacheStats {
  std::size_t textures = 0;
  std::size_t bytes = 0;
  std::size_t switches = 0;
  std::size_t coming = 0;  // pictures whose pixels are being made or uploaded
};

}  // namespace mh
