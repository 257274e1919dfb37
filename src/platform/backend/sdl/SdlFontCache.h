#pragma once
// Fonts opened once per file and pixel size, shared by text measuring and text drawing, kept for
// the run.
#include <SDL_ttf.h>

#include <filesystem>

namespace mh::SdlFontCache {

// Null when the font cannot be opened (logged once).
TTF_Font* font(const std::filesystem::path& file, int pixelSize);

}  // namespace mh::SdlFontCache
