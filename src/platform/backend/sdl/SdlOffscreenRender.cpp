#include "platform/backend/sdl/SdlOffscreenRender.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/input/Input.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/World.h"

namespace mh {

namespace {
constexpr int kWidth = static_cast<int>(Input::kScreenWidth);
constexpr int kHeight = static_cast<int>(Input::kScreenHeight);
}  // namespace

SdlOffscreenRender::SdlOffscreenRender(World& world) : world_(world) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_);
}

SdlOffscreenRender::~SdlOffscreenRender() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string SdlOffscreenRender::render() {
  if (!drawer_) return std::string("cannot make the offscreen renderer: ") + SDL_GetError();
  collectFrame(world_, frame_);
  drawer_->draw(frame_, SDL_Rect{0, 0, kWidth, kHeight});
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
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
                static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(s->w) * 4);
  return {};
}

std::string saveScreenshot(World& world, const std::filesystem::path& png) {
  SdlOffscreenRender& target = world.service<SdlOffscreenRender>();
  if (std::string error = target.render(); !error.empty()) return error;
  // The picture is opaque: the viewport was filled before anything was drawn.
  if (IMG_SavePNG(target.surface(), png.string().c_str()) != 0)
    return "cannot write " + png.generic_string() + ": " + IMG_GetError();
  return {};
}

std::string loadPng(const std::filesystem::path& png, PixelImage& out) {
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  if (!loaded) return "cannot read " + png.generic_string() + ": " + IMG_GetError();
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
  const SdlOffscreenRender* target = world.findService<SdlOffscreenRender>();
  if (!target || !target->drawer()) return {};
  return {target->drawer()->textureCount(), target->drawer()->textureBytes()};
}

}  // namespace mh
