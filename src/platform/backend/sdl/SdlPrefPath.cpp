// The per-app folder from SDL (on Linux ~/.local/share/ORGANISATION/APPLICATION/).
#include <SDL.h>

#include <memory>

#include "platform/storage/PrefPath.h"

namespace mh {

std::optional<std::filesystem::path> platformPrefPath(const std::string& organisation, const std::string& application) {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(organisation.c_str(), application.c_str()), &SDL_free);
  if (!path) return std::nullopt;
  return std::filesystem::path(path.get());
}

}  // namespace mh
