/*
 * Draws a world's frame without a window and hands the pixels on as an image in memory or as a PNG
 * file. Both ways first call render(), which collects the frame, waits for its art and draws it
 * into the surface the world's service keeps; the surface is read only after that succeeds. Errors
 * travel as text, and an empty string means success. loadPng goes the other way, from a file to
 * the same tightly packed RGBA layout.
 */
#include "platform/backend/sdl/SdlOffscreenRender.h"

#include <SDL_image.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/core/ProjectSettings.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/World.h"
#include "platform/storage/AtomicFile.h"

namespace mh {

namespace {

// An SDL stream that appends what is written to `bytes`; closing it frees only the stream.
SDL_RWops* memorySink(std::vector<std::byte>& bytes) {
  // The sink keeps only a pointer to `bytes`, so the vector must outlive it. It can be written but
  // not read or sought, and its size is reported as unknown (-1).
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return nullptr;
  sink->type = SDL_RWOPS_UNKNOWN;
  sink->hidden.unknown.data1 = &bytes;
  sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
  sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto& out = *static_cast<std::vector<std::byte>*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const std::byte*>(data);
    out.insert(out.end(), first, first + size * count);
    // SDL counts objects here, not bytes: 10 objects of 4 bytes append 40 bytes and return 10.
    return count;
  };
  sink->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return sink;
}
}  // namespace

SdlOffscreenRender::SdlOffscreenRender(World& world) : world_(world) {
  const LogicalScreen& screen = Project::screen();
  // Each step needs the one before it. If one fails, `drawer_` stays null, and that is what
  // render() checks.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(screen.width), static_cast<int>(screen.height), 32,
                                            SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_);
}

SdlOffscreenRender::~SdlOffscreenRender() {
  // Taken down in reverse order: the drawer's textures belong to the renderer, and the renderer
  // draws into the surface. Left to the member's own destructor, the drawer would go after its
  // renderer.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string SdlOffscreenRender::render() {
  if (!drawer_) return std::string("cannot make the offscreen renderer: ") + SDL_GetError();
  collectFrame(world_, frame_);
  // A picture on demand has no frame to keep to: it waits for its art, so it repeats exactly.
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  // No clock is passed, so time stands still at 0 and textures made for one screenshot are kept
  // for the next.
  drawer_->prepare(frame_, whole, true);
  drawer_->draw(frame_, whole);
  // SDL may queue draw calls; presenting carries them out, so the surface holds the finished
  // picture when this returns.
  SDL_RenderPresent(renderer_);
  return {};
}

std::string renderScreenshot(World& world, PixelImage& out) {
  SdlOffscreenRender& target = world.service<SdlOffscreenRender>();
  if (std::string error = target.render(); !error.empty()) return error;
  SDL_Surface* s = target.surface();
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
  // Copied row by row because a surface's rows may be padded: `pitch` is the bytes from one row to
  // the next, while `out` has exactly width * 4.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
                static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(s->w) * 4);
  return {};
}

std::string saveScreenshot(World& world, const std::filesystem::path& png) {
  SdlOffscreenRender& target = world.service<SdlOffscreenRender>();
  if (std::string error = target.render(); !error.empty()) return error;
  // The picture is opaque: the viewport was filled before anything was drawn. It is encoded in
  // memory and written like every other output file, whole or not at all.
  std::vector<std::byte> bytes;
  // The last argument of 1 makes SDL_image close the sink, so it is not freed here. A failed
  // encoding returns before the file is touched.
  SDL_RWops* sink = memorySink(bytes);
  if (!sink || IMG_SavePNG_RW(target.surface(), sink, 1) != 0)
    return "cannot encode " + png.generic_string() + ": " + IMG_GetError();
  return writeFileAtomically(png, bytes).error;
}

std::string loadPng(const std::filesystem::path& png, PixelImage& out) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (!loaded) return "cannot read " + png.generic_string() + ": " + IMG_GetError();
  // Whatever the PNG's own format (palette, grey, no alpha), the result is four bytes a pixel in
  // the order R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return "cannot convert " + png.generic_string() + ": " + SDL_GetError();
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return {};
}

TextureCacheStats offscreenTextureStats(World& world) {
  // Empty numbers when the world has no offscreen target or its renderer could not be made.
  const SdlOffscreenRender* target = world.findService<SdlOffscreenRender>();
  if (!target || !target->drawer()) return {};
  return target->drawer()->stats();
}

}  // namespace mh
