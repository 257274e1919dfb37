#pragma once
// Draws a frame's draw lists with SDL_RenderGeometry into a rectangle of any SDL renderer (the
// window's or the offscreen software one). Textures are made from their sources on first use,
// at the resolution the output needs (vector art and text are rasterised again when that
// changes a lot), and freed once their source is gone.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/TextureCacheStats.h"

namespace mh {

struct FrameDraw;
class DrawList;
class TextureSource;

class SdlDrawListRenderer {
 public:
  explicit SdlDrawListRenderer(SDL_Renderer* renderer);
  ~SdlDrawListRenderer();
  SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
  SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

  // Clears the whole target to black, fills `viewport` (output pixels) with the frame's clear
  // colour and draws the world, the UI and the overlay inside it.
  void draw(const FrameDraw& frame, const SDL_Rect& viewport);

  // The textures held now and the switches of the last frame drawn.
  TextureCacheStats stats() const;

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct CachedTexture {
    std::weak_ptr<const TextureSource> source;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    int width = 0;
    int height = 0;
    float scale = 0;
    bool failed = false;
  };

  void dropUnusedTextures();
  void wantScales(const DrawList& list, const SDL_Rect& viewport);
  void prepareTextures();
  SDL_Texture* textureFor(const TextureSource* source) const;
  void drawList(const DrawList& list, const SDL_Rect& viewport);
  void flush(SDL_Texture* texture);
  void pushTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
  void rasterise(const TextureSource& source, float scale, CachedTexture& into);

  SDL_Renderer* renderer_;
  int maxTextureSide_ = 4096;
  // SDL's software triangle filler maps textures wrongly across large triangles, and reads
  // outside the texture on very large ones; they are cut into small ones for it, and the pieces
  // wholly outside the target (`targetSize_`) are left out so the cutting stays bounded.
  bool splitLargeTriangles_ = false;
  SDL_FPoint targetSize_{0, 0};
  std::unordered_map<std::uint64_t, CachedTexture> textures_;
  // Output pixels per source pixel this frame needs, per texture source.
  std::unordered_map<std::uint64_t, std::pair<std::shared_ptr<const TextureSource>, float>> wanted_;
  std::size_t switches_ = 0;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace mh
