#pragma once
// The headless drawing target of one world: a surface of the logical screen's size with SDL's software renderer,
// and the textures it has made, kept between screenshots and freed with the world.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlDrawListRenderer.h"
#include "platform/scene/WorldService.h"
#include "platform/window/FrameDraw.h"

namespace mh {

class SdlOffscreenRender : public WorldService {
 public:
  explicit SdlOffscreenRender(World& world);
  ~SdlOffscreenRender() override;

  // Draws the world's current frame; returns an error text, or empty.
  std::string render();
  // The last drawing (null before the first or after a failure).
  SDL_Surface* surface() const { return surface_; }
  const SdlDrawListRenderer* drawer() const { return drawer_.get(); }

 private:
  World& world_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawListRenderer> drawer_;
  FrameDraw frame_;
};

}  // namespace mh
