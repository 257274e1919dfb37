/*
 * Turns an art file into RGBA pixels with padding around them, either as one whole picture or as
 * several regions of it. Both ways load a surface, convert it to RGBA32, copy it out with its
 * padding and then note whether every pixel is opaque. Regions of an SVG are drawn through one
 * window that encloses them all; if that gives nothing, the whole picture is made and the regions
 * are cut from it. Failures come back as text in the results. Each call works on surfaces of its
 * own and shares no state with other calls.
 */
#include "platform/backend/sdl/SdlRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/ImageHeader.h"

namespace mh {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr load(const std::filesystem::path& file, bool vector, int width, int height) {
  // Only an SVG is made at the size asked; other art keeps its own and ignores `width` and
  // `height`.
  if (!vector) return SurfacePtr(IMG_Load(file.string().c_str()));
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

// The pixels in the middle of `out`, then each edge copied outwards into the padding.
void copyPadded(const SDL_Surface& rgba, int padding, PixelImage& out) {
  // Both sizes must be at least 1, which the caller checks: the edge copies below read the first
  // and last pixel of a row, and the first and last row.
  const int w = rgba.w, h = rgba.h;
  out.width = w + 2 * padding;
  out.height = h + 2 * padding;
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  const auto rowOf = [&](int y) { return out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4; };
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = rowOf(y + padding);
    std::memcpy(row + padding * 4, static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch,
                static_cast<std::size_t>(w) * 4);
    // With a padding of 1, a row of two pixels A B becomes A A B B.
    for (int p = 0; p < padding; ++p) {
      std::memcpy(row + p * 4, row + padding * 4, 4);
      std::memcpy(row + (padding + w + p) * 4, row + (padding + w - 1) * 4, 4);
    }
  }
  // Done after the side padding, because whole padded rows are copied: that fills the corners with
  // the picture's corner pixels.
  for (int p = 0; p < padding; ++p) {
    std::memcpy(rowOf(p), rowOf(padding), static_cast<std::size_t>(out.width) * 4);
    std::memcpy(rowOf(padding + h + p), rowOf(padding + h - 1), static_cast<std::size_t>(out.width) * 4);
  }
}

SurfacePtr asRgba(SurfacePtr loaded) {
  return loaded ? SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
}

// The SVG drawn through a window on the pixels `window` of it made at `scale`; nothing where its
// root cannot be rewritten for that.
SurfacePtr loadWindow(const std::filesystem::path& file, float scale, const PictureTiles::PixelRect& window) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The window is given in output pixels and divided by `scale` to get the SVG's units: at scale
  // 2, a window at x 96 and 264 wide shows the units from 48, 132 wide, still drawn 264 pixels
  // wide.
  const std::optional<std::string> windowed =
      ImageHeader::svgWindow(text, window.x / double{scale}, window.y / double{scale}, window.width / double{scale},
                             window.height / double{scale}, window.width, window.height);
  if (!windowed) return nullptr;
  // The stream reads straight from `windowed` without a copy, so the string has to live until the
  // stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(windowed->data(), static_cast<int>(windowed->size()));
  if (!rw) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, window.width, window.height));
  SDL_RWclose(rw);
  return surface;
}

// `out`, (width + 2 padding) x (height + 2 padding), from `source` whose pixel (0, 0) is the
// picture's pixel `sourceAt`; a pixel beyond `valid` (the part of the picture there is) takes the
// nearest one within it.
void copyAround(const SDL_Surface& source, Vec2 sourceAt, const PictureTiles::PixelRect& pixels,
                const PictureTiles::PixelRect& valid, int padding, PixelImage& out) {
  out.width = pixels.width + 2 * padding;
  out.height = pixels.height + 2 * padding;
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  // First and last picture pixels that may be read, those both in `valid` and in `source`. A
  // source smaller than expected narrows the range, so no read leaves its surface.
  const int firstX = std::max(valid.x, static_cast<int>(sourceAt.x)), firstY = std::max(valid.y, static_cast<int>(sourceAt.y));
  const int lastX = std::min(valid.x + valid.width, static_cast<int>(sourceAt.x) + source.w) - 1;
  const int lastY = std::min(valid.y + valid.height, static_cast<int>(sourceAt.y) + source.h) - 1;
  // Nothing to copy from: `out` keeps its full size and stays transparent.
  if (lastX < firstX || lastY < firstY) return;
  const auto* base = static_cast<const std::uint8_t*>(source.pixels);
  for (int y = 0; y < out.height; ++y) {
    const int fromY = std::clamp(pixels.y - padding + y, firstY, lastY) - static_cast<int>(sourceAt.y);
    const std::uint8_t* row = base + static_cast<std::ptrdiff_t>(fromY) * source.pitch;
    std::uint8_t* to = out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4;
    for (int x = 0; x < out.width; ++x) {
      // From output pixel to picture pixel, clamped, then to source pixel. For a tile at x 64, 36
      // wide, padding 2, in a picture 100 wide with the source starting at 58: x 0 is picture
      // pixel 62, source pixel 4; x 39 would be 101, is clamped to 99 and reads source pixel 41.
      const int fromX = std::clamp(pixels.x - padding + x, firstX, lastX) - static_cast<int>(sourceAt.x);
      std::memcpy(to + static_cast<std::ptrdiff_t>(x) * 4, row + static_cast<std::ptrdiff_t>(fromX) * 4, 4);
    }
  }
}

bool everyPixelCovered(const PixelImage& image) {
  // Alpha is the fourth byte of each pixel. The padding counts as well.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 255) return false;
  return true;
}

}  // namespace

std::vector<RasterResult> rasteriseImageRegions(const std::filesystem::path& file, bool vector, Vec2 whole, float scale,
                                                std::span<const PictureTiles::PixelRect> regions, int padding) {
  std::vector<RasterResult> results(regions.size());
  // An error is written to every result, so one bad region fails the whole batch.
  auto failAll = [&](const std::string& error) {
    for (RasterResult& r : results) r.error = file.generic_string() + ": " + error;
    return results;
  };
  padding = std::max(0, padding);
  const PictureTiles::PixelRect all = PictureTiles::wholePixels(whole, scale);
  const int wholeWidth = all.width, wholeHeight = all.height;
  // What each region and its padding take of the picture, and the window on them all.
  std::vector<PictureTiles::PixelRect> valid;
  // Starts inside out, so the first region sets all four edges and later ones only widen them.
  int x0 = wholeWidth, y0 = wholeHeight, x1 = 0, y1 = 0;
  for (const PictureTiles::PixelRect& r : regions) {
    // The padding is cut off at the picture's edges: a tile at 64, 36 wide, with padding 2 in a
    // picture 100 wide takes 62 to 100, not 102.
    const int left = std::max(0, r.x - padding), top = std::max(0, r.y - padding);
    const int right = std::min(wholeWidth, r.x + r.width + padding), bottom = std::min(wholeHeight, r.y + r.height + padding);
    if (right <= left || bottom <= top) return failAll("a tile outside its picture");
    valid.push_back({left, top, right - left, bottom - top});
    x0 = std::min(x0, left);
    y0 = std::min(y0, top);
    x1 = std::max(x1, right);
    y1 = std::max(y1, bottom);
  }
  // Without regions the window is still inside out, and its width would come out negative for a
  // picture of any real size.
  if (regions.empty()) return results;
  // nanosvg folds what lies past its target's right edge into the last pixels; the window drawn
  // reaches a few pixels past what is kept on every side, so none of those is kept.
  constexpr int kGuard = 4;
  // The window may start at a negative pixel, such as -4 for a tile at the left edge; `valid`
  // keeps those guard pixels out of the results.
  const PictureTiles::PixelRect drawn{x0 - kGuard, y0 - kGuard, x1 - x0 + 2 * kGuard, y1 - y0 + 2 * kGuard};
  Vec2 sourceAt(static_cast<float>(drawn.x), static_cast<float>(drawn.y));
  SurfacePtr rgba = vector ? asRgba(loadWindow(file, scale, drawn)) : nullptr;
  // A picture that cannot be windowed (or a PNG) is made whole and the tiles cut from it.
  if (!rgba) {
    rgba = asRgba(load(file, vector, wholeWidth, wholeHeight));
    // The surface now starts at the picture's own corner, so the offset into it has to change with
    // it.
    sourceAt = Vec2(0, 0);
  }
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return failAll(IMG_GetError());
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  for (std::size_t i = 0; i < regions.size(); ++i) {
    copyAround(*rgba, sourceAt, regions[i], valid[i], padding, results[i].pixels);
    results[i].opaque = everyPixelCovered(results[i].pixels);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return results;
}

RasterResult rasteriseImageFile(const std::filesystem::path& file, bool vector, int width, int height, int padding) {
  RasterResult result;
  // A size of zero or less, as for a picture shrunk to nothing, still asks for one pixel.
  SurfacePtr loaded = load(file, vector, std::max(1, width), std::max(1, height));
  SurfacePtr rgba = asRgba(std::move(loaded));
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
