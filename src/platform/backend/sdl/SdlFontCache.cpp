/*
 * Looks a font up by path and pixel size in one process-wide map that owns it, opening it on the
 * first request and handing out the same pointer afterwards, which callers must not close.
 */
#include "platform/backend/sdl/SdlFontCache.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace mh::SdlFontCache {

namespace {

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct Cache {
  std::mutex mutex;
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

TTF_Font* font(const std::filesystem::path& file, int pixelSize) {
  Cache& c = cache();
  // The lock is held through the opening too, so two threads asking for the same new font cannot
  // both open it.
  std::lock_guard lock(c.mutex);
  auto key = std::make_pair(file.generic_string(), pixelSize);
  if (auto it = c.fonts.find(key); it != c.fonts.end()) return it->second.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!f) Log::warn("text: cannot open font " + key.first + ": " + TTF_GetError());
  // A failure is remembered too, so a missing font is reported once.
  c.fonts.emplace(std::move(key), std::unique_ptr<TTF_Font, FontCloser>(f));
  return f;
}

}  // namespace mh::SdlFontCache
