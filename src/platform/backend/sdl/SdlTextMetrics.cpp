// Text sizes from SDL_ttf.
#include <string>

#include "platform/backend/sdl/SdlFontCache.h"
#include "platform/ui/TextMetrics.h"

namespace mh::TextMetrics {

// Measures text in pixels with the font SdlFontCache gives for a file and size; nullopt means no
// font or a failed measurement.
std::optional<float> lineWidth(const std::filesystem::path& file, int pixelSize, std::string_view line) {
  TTF_Font* f = SdlFontCache::font(file, pixelSize);
  if (!f) return std::nullopt;
  // Checked after the font, so an empty line is 0 wide only when its font loads.
  if (line.empty()) return 0.0f;
  int w = 0, h = 0;
  // SDL_ttf needs a terminating null, which a string_view need not have, hence the copy.
  if (TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h) != 0) return std::nullopt;
  return static_cast<float>(w);
}

std::optional<float> lineHeight(const std::filesystem::path& file, int pixelSize) {
  TTF_Font* f = SdlFontCache::font(file, pixelSize);
  if (!f) return std::nullopt;
  // The distance from one baseline to the next, which can differ from the glyphs' own height.
  return static_cast<float>(TTF_FontLineSkip(f));
}

}  // namespace mh::TextMetrics
