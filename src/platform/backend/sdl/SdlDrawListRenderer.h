#pragma once
// Draws a frame's draw lists with SDL_RenderGeometry into a rectangle of any SDL renderer (the
// window's or the offscreen software one), from the textures of its SdlTextureCache: one call per
// run of items that share a texture and a blend mode; opaque art (a background) is drawn without
// blending. Only pictures on the screen, or near it, ask for textures: what the view has left is
// let go after a while. A picture several screens large (a room's background) is drawn in tiles,
// each asked for only near the view, where art is made on worker threads.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/SdlTextureCache.h"
#include "platform/core/Threads.h"
#include "platform/render/PictureTiles.h"
#include "platform/render/TextureCacheStats.h"

namespace mh {

struct FrameDraw;
class DrawList;

class SdlDrawListRenderer {
 public:
  // Draws with `renderer`; large pictures in tiles with `tileLargePictures`. Without worker
  // threads (the web page served plainly) a tile's job runs on the frame thread and reads the
  // whole SVG, so a pan would stall on every column of tiles coming into view (a column of the
  // kitchen's background costs a fifth of the whole picture): there a large picture is made
  // whole, once, as its room opens, and costs its memory instead.
  explicit SdlDrawListRenderer(SDL_Renderer* renderer, bool tileLargePictures = kThreadsAvailable);
  ~SdlDrawListRenderer();
  SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
  SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

  // Asks for the textures the frame needs at the scale `viewport` (output pixels) shows it, and
  // takes in what is ready (all of it, waiting for the workers, with `waitForArt`). Textures
  // neither asked for nor drawn from for a few seconds of `nowSeconds` are let go; a clock that
  // stands still (headless pictures) keeps everything. A picture drawn fully transparent (a
  // faded-out fader) asks for nothing.
  void prepare(const FrameDraw& frame, const SDL_Rect& viewport, bool waitForArt, double nowSeconds = 0);
  // Whether every picture of the frame that shows has a texture to draw from (perhaps of another
  // size); one fully transparent, or asking for none, holds nothing back.
  bool ready(const FrameDraw& frame) const;
  // Clears the whole target to black, fills `viewport` with the frame's clear colour and draws
  // the world, the UI and the overlay inside it; a picture still without a texture, or fully
  // transparent, is left out.
  void draw(const FrameDraw& frame, const SDL_Rect& viewport);

  // The textures held now and the switches of the last frame drawn.
  TextureCacheStats stats() const;
  // Milliseconds the last prepare() spent in the driver (making textures, uploading pixels).
  double lastDriverMs() const { return textures_.lastDriverMs(); }

 private:
  // The tiles of a picture drawn in tiles, made when first drawn and kept while it lives.
  struct TileSet {
    std::weak_ptr<const TextureSource> picture;
    PictureTiles::Grid grid;
    std::vector<std::shared_ptr<const TextureSource>> tiles;
    float bottom = 0, top = 0;     // where it was first drawn on the canvas
    bool movesUpAndDown = false;  // drawn higher or lower since
  };
  // Canvas to output: the viewport's scale and place, and the software renderer's nudge.
  struct Output {
    float sx = 1, sy = 1, ox = 0, oy = 0, height = 0, nudge = 0;
  };

  // Asks for what `list` draws near the view; new stand-ins only when `cacheIdle` (nothing else
  // is being made).
  void wantScales(const DrawList& list, const SDL_Rect& viewport, bool cacheIdle);
  void drawList(const DrawList& list, const SDL_Rect& viewport);
  // A picture drawn in tiles: its tiles and the quad they cut.
  struct Tiled {
    const TileSet* set;
    PictureTiles::UprightQuad quad;
  };
  // Makes the tiles of `item`'s picture the first time it is drawn large, upright and of one colour.
  void makeTilesIfLarge(const DrawList& list, const DrawItem& item);
  // How `item` is drawn in tiles; nothing when it is drawn whole.
  std::optional<Tiled> tiledAs(const DrawList& list, const DrawItem& item) const;
  void forgetGoneTileSets();
  // Whether `set`, drawn as `quad`, has been drawn higher or lower than it first was.
  static bool movedUpOrDown(TileSet& set, const PictureTiles::UprightQuad& quad);
  // Adds triangles (`indices` counting from `vertices`' first) to the batch, drawn from
  // `placement` (null: plain coloured).
  void emit(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices, std::uint32_t indexBase,
            const SdlTextureCache::Placement* placement, const Output& out);
  void flush();
  void pushTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

  SDL_Renderer* renderer_;
  // SDL's software triangle filler maps textures wrongly across large triangles, and reads
  // outside the texture on very large ones; they are cut into small ones for it, and the pieces
  // wholly outside the target (`targetSize_`) are left out so the cutting stays bounded.
  bool splitLargeTriangles_ = false;
  bool tileLargePictures_ = true;
  SDL_FPoint targetSize_{0, 0};
  SdlTextureCache textures_;
  std::unordered_map<std::uint64_t, TileSet> tileSets_;
  std::size_t switches_ = 0;
  // The run being gathered for one SDL_RenderGeometry call.
  SDL_Texture* batchTexture_ = nullptr;
  bool batchOpaque_ = false;
  bool batchAny_ = false;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
};

}  // namespace mh
