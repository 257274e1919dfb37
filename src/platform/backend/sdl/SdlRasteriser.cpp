#include "platform/backend/sdl/SdlRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace mh {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr load(const std::filesystem::path& file, bool vector, int width, int height) {
  if (!vector) return SurfacePtr(IMG_Load(file.string().c_str()));
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

// The pixels in the middle of `out`, then each edge copied outwards into the padding.
void copyPadded(const SDL_Surface& rgba, int padding, PixelImage& out) {
  const int w = rgba.w, h = rgba.h;
  out.width = w + 2 * padding;
  out.height = h + 2 * padding;
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  const auto rowOf = [&](int y) { return out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4; };
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = rowOf(y + padding);
    std::memcpy(row + padding * 4, static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch,
                static_cast<std::size_t>(w) * 4);
    for (int p = 0; p < padding; ++p) {
      std::memcpy(row + p * 4, row + padding * 4, 4);
      std::memcpy(row + (padding + w + p) * 4, row + (padding + w - 1) * 4, 4);
    }
  }
  for (int p = 0; p < padding; ++p) {
    std::memcpy(rowOf(p), rowOf(padding), static_cast<std::size_t>(out.width) * 4);
    std::memcpy(rowOf(padding + h + p), rowOf(padding + h - 1), static_cast<std::size_t>(out.width) * 4);
  }
}

bool everyPixelCovered(const PixelImage& image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 255) return false;
  return true;
}

}  // namespace

RasterResult rasteriseImageFile(const std::filesystem::path& file, bool vector, int width, int height, int padding) {
  RasterResult result;
  SurfacePtr loaded = load(file, vector, std::max(1, width), std::max(1, height));
  SurfacePtr rgba = loaded ? SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
    result.error = file.generic_string() + ": " + IMG_GetError();
    return result;
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  copyPadded(*rgba, std::max(0, padding), result.pixels);
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  result.opaque = everyPixelCovered(result.pixels);
  return result;
}

}  // namespace mh
