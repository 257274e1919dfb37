#include "platform/backend/sdl/SdlDrawListRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/core/ProjectSettings.h"
#include "platform/render/TextureSource.h"
#include "platform/window/FrameDraw.h"

namespace mh {

namespace {

// Texture sides beyond this cost more memory than any screen this game runs on can show.
constexpr int kTextureSideCap = 4096;
// Art is made for an output of at most twice the logical screen's pixels (a 1080p phone): a
// larger screen draws the same textures a little larger instead of holding ever larger ones.
constexpr float kLargestOutputScale = 1.41421356f;
// Any positive scale: the cache makes nothing smaller than its own smallest step.
constexpr float kSmallestWanted = 1e-3f;
// Canvas pixels around the view within which pictures are asked for before they show, so a room
// panned finds what comes into view made: a quick swipe (one and a half screens a second) held
// no frame back with this much to the sides, and held a few with half of it. Rooms pan sideways;
// above and below only what moves comes into view, and what moved out of it a moment ago is
// still held, so less is kept there.
constexpr Vec2 kNearView{170.0f, 85.0f};
constexpr Vec2 kOnScreen{0.0f, 0.0f};
// The scale, of what they show at, tiles beyond a still picture's top and bottom are made at: a
// sixteenth of the memory, enough to draw from for the frames the real ones take.
constexpr float kStandInScale = 0.25f;

// Where an item lies on the canvas and what of its texture it shows.
struct Extent {
  Vec2 lo{1e30f}, hi{-1e30f}, uvLo{1e30f}, uvHi{-1e30f};
};

Extent extentOf(std::span<const DrawVertex> vertices) {
  Extent e;
  for (const DrawVertex& v : vertices) {
    e.lo = glm::min(e.lo, v.position);
    e.hi = glm::max(e.hi, v.position);
    e.uvLo = glm::min(e.uvLo, v.uv);
    e.uvHi = glm::max(e.uvHi, v.uv);
  }
  return e;
}

std::span<const DrawVertex> verticesOf(const DrawList& list, const DrawItem& item) {
  return std::span<const DrawVertex>(list.vertices()).subspan(item.firstVertex, item.vertexCount);
}

// Whether it lies within `margin` canvas pixels of the logical screen. A position beyond a float
// (an object scaled past it) lies nowhere.
bool nearScreen(const Extent& e, Vec2 margin) {
  const LogicalScreen& screen = Project::screen();
  return e.hi.x >= -margin.x && e.lo.x <= screen.width + margin.x && e.hi.y >= -margin.y &&
         e.lo.y <= screen.height + margin.y;
}

// Calls `visit(tile, corners)` for each tile of `set` whose piece of `quad` lies within `margin`
// of the screen.
template <class Visit>
void forEachTileNear(const auto& set, const PictureTiles::UprightQuad& quad, Vec2 natural, Vec2 margin, Visit visit) {
  for (int row = 0; row < set.grid.rows; ++row)
    for (int column = 0; column < set.grid.columns; ++column) {
      const Vec2 origin = set.grid.origin(column, row), size = set.grid.size(column, row, natural);
      const auto piece = PictureTiles::pieceShowing(quad, origin / natural, (origin + size) / natural);
      if (!piece || !nearScreen(extentOf(*piece), margin)) continue;
      visit(set.tiles[static_cast<std::size_t>(row * set.grid.columns + column)], *piece);
    }
}

Uint8 channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

int maxTextureSide(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
    return std::min({kTextureSideCap, info.max_texture_width, info.max_texture_height});
  return kTextureSideCap;
}

// Every corner's opacity rounds to nothing: drawn, it would leave the target as it was.
bool transparent(const DrawList& list, const DrawItem& item) {
  const auto first = list.vertices().begin() + item.firstVertex;
  return std::all_of(first, first + item.vertexCount, [](const DrawVertex& v) { return channel(v.color.a) == 0; });
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, bool tileLargePictures)
    : renderer_(renderer),
      splitLargeTriangles_(isSoftware(renderer)),
      tileLargePictures_(tileLargePictures),
      textures_(renderer, maxTextureSide(renderer)) {}

SdlDrawListRenderer::~SdlDrawListRenderer() = default;

TextureCacheStats SdlDrawListRenderer::stats() const {
  TextureCacheStats s = textures_.stats();
  s.switches = switches_;
  return s;
}

void SdlDrawListRenderer::wantScales(const DrawList& list, const SDL_Rect& viewport, bool cacheIdle) {
  const LogicalScreen& screen = Project::screen();
  const float sx = std::min(static_cast<float>(viewport.w) / screen.width, kLargestOutputScale);
  const float sy = std::min(static_cast<float>(viewport.h) / screen.height, kLargestOutputScale);
  for (const DrawItem& item : list.items()) {
    if (!item.texture || transparent(list, item)) continue;
    const Extent e = extentOf(verticesOf(list, item));
    if (!nearScreen(e, kNearView)) continue;
    const Vec2 natural = item.texture->naturalSize();
    const Vec2 uvSpan = glm::max(e.uvHi - e.uvLo, Vec2(1e-3f));
    const float need = std::max((e.hi.x - e.lo.x) * sx / (uvSpan.x * natural.x), (e.hi.y - e.lo.y) * sy / (uvSpan.y * natural.y));
    // An object scaled beyond a float draws nothing (see drawList); it asks for no texture.
    if (!std::isfinite(need)) continue;
    // One drawn at no size (a title about to pop in from nothing) still asks for its smallest
    // picture: asking for none, it would never be ready, and the window, holding the world until
    // it is, would never let it grow.
    const float scale = std::max(need, kSmallestWanted);
    makeTilesIfLarge(list, item);
    if (const auto tiled = tiledAs(list, item)) {
      // A picture that never moved up or down (a background: rooms pan sideways) has its rows
      // above and below the screen made small, as stand-ins should it move after all (the
      // camera sliding down to the character bar): they draw until the real ones are in. A new
      // one is asked for only once nothing else is being made: what shows, or comes into view
      // on a pan, comes first.
      const bool still = !movedUpOrDown(tileSets_.at(item.texture->id()), tiled->quad);
      forEachTileNear(*tiled->set, tiled->quad, natural, kNearView,
                      [&](const std::shared_ptr<const TextureSource>& tile, const std::array<DrawVertex, 4>& piece) {
                        const bool standIn = still && !nearScreen(extentOf(piece), Vec2{kNearView.x, 0.0f});
                        if (standIn && !cacheIdle && !textures_.find(*tile) && !textures_.coming(*tile)) return;
                        textures_.want(tile, standIn ? scale * kStandInScale : scale);
                      });
      continue;
    }
    textures_.want(item.texture, scale);
  }
}

void SdlDrawListRenderer::makeTilesIfLarge(const DrawList& list, const DrawItem& item) {
  const TextureSource& picture = *item.texture;
  const Vec2 natural = picture.naturalSize();
  if (!tileLargePictures_ || picture.kind() != TextureKind::Image || picture.isRegion() || !picture.scalable() ||
      std::max(natural.x, natural.y) <= PictureTiles::kTiledAbove || tileSets_.contains(picture.id()))
    return;
  const std::optional<PictureTiles::UprightQuad> quad = PictureTiles::uprightQuad(verticesOf(list, item));
  if (!quad) return;
  TileSet set;
  set.picture = item.texture;
  // Rows cut where the screen's top and bottom fall: a background only ever pans sideways, so
  // what lies beyond those edges is held only as small stand-ins (see wantScales).
  set.grid = PictureTiles::gridFor(natural, PictureTiles::rowsOnScreen(*quad, natural, Project::screen().height));
  set.bottom = quad->lo.y;
  set.top = quad->hi.y;
  for (int row = 0; row < set.grid.rows; ++row)
    for (int column = 0; column < set.grid.columns; ++column)
      set.tiles.push_back(TextureSource::region(picture, set.grid.origin(column, row), set.grid.size(column, row, natural)));
  tileSets_[picture.id()] = std::move(set);
}

std::optional<SdlDrawListRenderer::Tiled> SdlDrawListRenderer::tiledAs(const DrawList& list, const DrawItem& item) const {
  const auto it = tileSets_.find(item.texture->id());
  if (it == tileSets_.end()) return std::nullopt;
  // Only an upright quad of one colour can be cut along the tiles; drawn otherwise (turned,
  // bent as a mesh), the picture is drawn whole.
  const std::optional<PictureTiles::UprightQuad> quad = PictureTiles::uprightQuad(verticesOf(list, item));
  if (!quad) return std::nullopt;
  return Tiled{&it->second, *quad};
}

bool SdlDrawListRenderer::movedUpOrDown(TileSet& set, const PictureTiles::UprightQuad& quad) {
  constexpr float kStill = 0.01f;  // canvas pixels
  if (std::abs(quad.lo.y - set.bottom) > kStill || std::abs(quad.hi.y - set.top) > kStill) set.movesUpAndDown = true;
  return set.movesUpAndDown;
}

void SdlDrawListRenderer::forgetGoneTileSets() {
  std::erase_if(tileSets_, [](const auto& entry) { return entry.second.picture.expired(); });
}

void SdlDrawListRenderer::prepare(const FrameDraw& frame, const SDL_Rect& viewport, bool waitForArt, double nowSeconds) {
  forgetGoneTileSets();
  const bool cacheIdle = textures_.idle();
  for (const DrawList* list : {&frame.world, &frame.ui, &frame.overlay}) wantScales(*list, viewport, cacheIdle);
  textures_.update(waitForArt, nowSeconds);
}

bool SdlDrawListRenderer::ready(const FrameDraw& frame) const {
  // Only what shows and was asked for is coming: a picture off the screen, or one that asks for
  // nothing, never holds a frame.
  auto waiting = [&](const TextureSource& t) { return !textures_.find(t) && textures_.coming(t); };
  for (const DrawList* list : {&frame.world, &frame.ui, &frame.overlay})
    for (const DrawItem& item : list->items()) {
      if (!item.texture || transparent(*list, item) || !nearScreen(extentOf(verticesOf(*list, item)), kOnScreen)) continue;
      if (const auto tiled = tiledAs(*list, item)) {
        bool held = false;
        forEachTileNear(*tiled->set, tiled->quad, item.texture->naturalSize(), kOnScreen,
                        [&](const std::shared_ptr<const TextureSource>& tile, const auto&) { held = held || waiting(*tile); });
        if (held) return false;
      } else if (waiting(*item.texture)) {
        return false;
      }
    }
  return true;
}

void SdlDrawListRenderer::flush() {
  if (!batchIndices_.empty()) {
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

namespace {

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return SDL_Vertex{SDL_FPoint{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
                    SDL_Color{mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
                              mid(a.color.a, b.color.a)},
                    SDL_FPoint{(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float longestEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    return std::max(std::abs(p.position.x - q.position.x), std::abs(p.position.y - q.position.y));
  };
  return std::max({len(a, b), len(b, c), len(c, a)});
}

constexpr float kLargestSoftwareTriangle = 192.0f;

bool outsideTarget(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_FPoint size) {
  auto all = [&](auto beyond) { return beyond(a.position) && beyond(b.position) && beyond(c.position); };
  return all([](SDL_FPoint p) { return p.x < 0; }) || all([](SDL_FPoint p) { return p.y < 0; }) ||
         all([&](SDL_FPoint p) { return p.x > size.x; }) || all([&](SDL_FPoint p) { return p.y > size.y; });
}

bool finite(const SDL_Vertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }

// Deep enough to cut a triangle of a million pixels down to the largest piece.
constexpr int kDeepestCut = 24;

}  // namespace

void SdlDrawListRenderer::pushTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
  if (!finite(a) || !finite(b) || !finite(c) || outsideTarget(a, b, c, targetSize_)) return;
  if (depth < kDeepestCut && longestEdge(a, b, c) > kLargestSoftwareTriangle) {
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    pushTriangle(a, ab, ca, depth + 1);
    pushTriangle(ab, b, bc, depth + 1);
    pushTriangle(ca, bc, c, depth + 1);
    pushTriangle(ab, bc, ca, depth + 1);
    return;
  }
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), {a, b, c});
  batchIndices_.insert(batchIndices_.end(), {base, base + 1, base + 2});
}

void SdlDrawListRenderer::drawList(const DrawList& list, const SDL_Rect& viewport) {
  const LogicalScreen& screen = Project::screen();
  Output out;
  out.sx = static_cast<float>(viewport.w) / screen.width;
  out.sy = static_cast<float>(viewport.h) / screen.height;
  out.ox = static_cast<float>(viewport.x);
  out.oy = static_cast<float>(viewport.y);
  out.height = screen.height;
  // SDL's software renderer turns texture coordinates into whole texels by truncation; a nudge
  // of a 64th of a texel keeps an atlas picture's edges on the texels a texture of its own has
  // (the padding around it takes the nudge; SDL refuses coordinates beyond the texture).
  out.nudge = splitLargeTriangles_ ? 1.0f / 64.0f : 0.0f;
  int targetWidth = 0, targetHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
  targetSize_ = {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
  const std::span<const std::uint32_t> indices(list.indices());
  static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (const DrawItem& item : list.items()) {
    // Fully transparent, or off the screen, it would change nothing; left out, it keeps no
    // texture in use.
    if (transparent(list, item) || !nearScreen(extentOf(verticesOf(list, item)), kOnScreen)) continue;
    if (const auto tiled = item.texture ? tiledAs(list, item) : std::nullopt) {
      forEachTileNear(*tiled->set, tiled->quad, item.texture->naturalSize(), kOnScreen,
                      [&](const std::shared_ptr<const TextureSource>& tile, const std::array<DrawVertex, 4>& piece) {
                        if (const SdlTextureCache::Placement* placement = textures_.drawFrom(*tile))
                          emit(piece, kQuad, 0, placement, out);
                      });
      continue;
    }
    const SdlTextureCache::Placement* placement = item.texture ? textures_.drawFrom(*item.texture) : nullptr;
    // A picture without a texture draws nothing rather than a coloured block.
    if (item.texture && !placement) continue;
    emit(verticesOf(list, item), indices.subspan(item.firstIndex, item.indexCount), item.firstVertex, placement, out);
  }
}

void SdlDrawListRenderer::emit(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                               std::uint32_t indexBase, const SdlTextureCache::Placement* placement, const Output& out) {
  // An object scaled beyond a float has no place on the screen; the renderer is not asked.
  if (!splitLargeTriangles_ && !std::all_of(vertices.begin(), vertices.end(), [](const DrawVertex& v) {
        return std::isfinite(v.position.x) && std::isfinite(v.position.y);
      }))
    return;
  SDL_Texture* texture = placement ? placement->texture : nullptr;
  const SdlTextureCache::Placement none;
  const SdlTextureCache::Placement& at = placement ? *placement : none;
  const float nudge = at.width < at.textureWidth && at.height < at.textureHeight ? out.nudge : 0.0f;
  // Plain coloured triangles draw from the white texel of the page in hand, if it has one.
  SDL_FPoint white{0, 0};
  const bool fromWhite = !placement && batchAny_ && textures_.whiteTexel(batchTexture_, white);
  if (fromWhite) texture = batchTexture_;
  auto output = [&](const DrawVertex& v) {
    return SDL_Vertex{SDL_FPoint{out.ox + v.position.x * out.sx, out.oy + (out.height - v.position.y) * out.sy},
                      SDL_Color{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                      fromWhite ? white
                                : SDL_FPoint{(at.x + v.uv.x * at.width + nudge) / at.textureWidth,
                                             (at.y + v.uv.y * at.height + nudge) / at.textureHeight}};
  };
  const bool opaque = placement && placement->opaque &&
                      std::all_of(vertices.begin(), vertices.end(), [](const DrawVertex& v) { return v.color.a >= 1.0f; });
  if (batchAny_ && (texture != batchTexture_ || opaque != batchOpaque_)) {
    flush();
    if (texture != batchTexture_) ++switches_;
  }
  batchTexture_ = texture;
  batchOpaque_ = opaque;
  batchAny_ = true;
  if (splitLargeTriangles_) {
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3)
      pushTriangle(output(vertices[indices[i] - indexBase]), output(vertices[indices[i + 1] - indexBase]),
                   output(vertices[indices[i + 2] - indexBase]), 0);
    return;
  }
  const int base = static_cast<int>(batchVertices_.size());
  for (const DrawVertex& v : vertices) batchVertices_.push_back(output(v));
  for (std::uint32_t i : indices) batchIndices_.push_back(static_cast<int>(i - indexBase) + base);
}

void SdlDrawListRenderer::draw(const FrameDraw& frame, const SDL_Rect& viewport) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Color c = frame.clearColor;
  SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), 255);
  SDL_RenderFillRect(renderer_, &viewport);
  // Untextured triangles blend with the draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, &viewport);
  switches_ = 0;
  batchAny_ = false;
  batchTexture_ = nullptr;
  for (const DrawList* list : {&frame.world, &frame.ui, &frame.overlay}) drawList(*list, viewport);
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace mh
