// Links go to the system's browser (or store app) through SDL.
#include <SDL.h>

#include "platform/storage/LinkOpener.h"

namespace mh {

bool openLinkWithSystem(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace mh
