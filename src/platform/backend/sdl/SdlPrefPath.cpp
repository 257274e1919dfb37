// The per-app folder from SDL (on Linux ~/.local/share/MeadowHouse/MeadowHouse/).
#include <SDL.h>

#include <memory>

#include "platform/storage/PrefPath.h"

namespace mh {

std::optional<std::filesystem::path> platformPrefPath() {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("MeadowHouse", "MeadowHouse"), &SDL_free);
  if (!path) return std::nullopt;
  return std::filesystem::path(path.get());
}

}  // namespace mh
