#include "platform/backend/sdl/SdlDrawListRenderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlFontCache.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/render/TextureSource.h"
#include "platform/window/FrameDraw.h"

namespace mh {

namespace {

// Texture sides beyond this cost more memory than any screen this game runs on can show.
constexpr int kTextureSideCap = 4096;

Uint8 channel(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// Steps of a quarter octave, so a slowly growing sprite is not rasterised every frame.
float quantisedScale(float scale) { return std::exp2(std::ceil(std::log2(std::max(scale, 1.0f / 64)) * 4.0f) / 4.0f); }

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr loadVector(const TextureSource& s, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(s.file().string().c_str(), "rb");
  if (!rw) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  return surface;
}

SurfacePtr renderText(const TextureSource& s, float scale) {
  const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.pixelSize()) * scale)));
  TTF_Font* font = SdlFontCache::font(s.file(), size);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, s.align() == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : s.align() == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                 : TTF_WRAPPED_ALIGN_RIGHT);
  // Drawn white; the vertex colour tints it.
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, s.lines().c_str(), SDL_Color{255, 255, 255, 255}, 0));
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
  if (known && info.max_texture_width > 0)
    maxTextureSide_ = std::min({kTextureSideCap, info.max_texture_width, info.max_texture_height});
  else
    maxTextureSide_ = kTextureSideCap;
  splitLargeTriangles_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDrawListRenderer::~SdlDrawListRenderer() = default;

TextureCacheStats SdlDrawListRenderer::stats() const {
  TextureCacheStats s;
  s.textures = textures_.size();
  for (const auto& [id, t] : textures_) s.bytes += static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
  s.switches = switches_;
  return s;
}

void SdlDrawListRenderer::dropUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });
}

void SdlDrawListRenderer::wantScales(const DrawList& list, const SDL_Rect& viewport) {
  const LogicalScreen& screen = Project::screen();
  const float sx = static_cast<float>(viewport.w) / screen.width;
  const float sy = static_cast<float>(viewport.h) / screen.height;
  const auto& vertices = list.vertices();
  for (const DrawItem& item : list.items()) {
    if (!item.texture) continue;
    Vec2 lo(1e30f), hi(-1e30f), uvLo(1e30f), uvHi(-1e30f);
    for (std::uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
      lo = glm::min(lo, vertices[i].position);
      hi = glm::max(hi, vertices[i].position);
      uvLo = glm::min(uvLo, vertices[i].uv);
      uvHi = glm::max(uvHi, vertices[i].uv);
    }
    const Vec2 natural = item.texture->naturalSize();
    const Vec2 uvSpan = glm::max(uvHi - uvLo, Vec2(1e-3f));
    const float need = std::max((hi.x - lo.x) * sx / (uvSpan.x * natural.x), (hi.y - lo.y) * sy / (uvSpan.y * natural.y));
    // An object scaled beyond a float draws nothing (see drawList); it asks for no texture.
    if (!std::isfinite(need)) continue;
    auto& slot = wanted_[item.texture->id()];
    if (!slot.first) slot = {item.texture, need};
    else slot.second = std::max(slot.second, need);
  }
}

void SdlDrawListRenderer::rasterise(const TextureSource& source, float scale, CachedTexture& into) {
  const Vec2 natural = source.naturalSize();
  // Keep within the largest texture the renderer takes, whatever the art asks for.
  const float side = std::max(natural.x, natural.y) * scale;
  if (side > static_cast<float>(maxTextureSide_)) scale *= static_cast<float>(maxTextureSide_) / side;
  SurfacePtr surface;
  if (source.kind() == TextureKind::Text) {
    surface = renderText(source, scale);
  } else if (source.scalable()) {
    surface = loadVector(source, std::max(1, static_cast<int>(std::ceil(natural.x * scale))),
                         std::max(1, static_cast<int>(std::ceil(natural.y * scale))));
  } else {
    surface.reset(IMG_Load(source.file().string().c_str()));
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr;
  if (!texture) {
    if (!into.failed)
      Log::warn("drawing: cannot make a texture from " + source.file().generic_string() + ": " + SDL_GetError());
    into.failed = true;
    into.texture.reset();
    into.width = into.height = 0;
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  into.texture.reset(texture);
  into.width = surface->w;
  into.height = surface->h;
  into.scale = scale;
  into.failed = false;
}

void SdlDrawListRenderer::prepareTextures() {
  for (auto& [id, want] : wanted_) {
    const auto& [source, need] = want;
    CachedTexture& t = textures_[id];
    const bool fresh = t.source.expired();
    if (fresh) t.source = source;
    if (t.failed) continue;
    if (!source->scalable()) {
      if (!t.texture) rasterise(*source, 1.0f, t);
      continue;
    }
    // Again only when the output needs clearly more detail, or far less.
    if (!t.texture || need > t.scale * 1.25f || need < t.scale * 0.5f) rasterise(*source, quantisedScale(need), t);
  }
  wanted_.clear();
}

SDL_Texture* SdlDrawListRenderer::textureFor(const TextureSource* source) const {
  if (!source) return nullptr;
  auto it = textures_.find(source->id());
  return it == textures_.end() ? nullptr : it->second.texture.get();
}

void SdlDrawListRenderer::flush(SDL_Texture* texture) {
  if (!batchIndices_.empty())
    SDL_RenderGeometry(renderer_, texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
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
  const float sx = static_cast<float>(viewport.w) / screen.width;
  const float sy = static_cast<float>(viewport.h) / screen.height;
  const float ox = static_cast<float>(viewport.x), oy = static_cast<float>(viewport.y);
  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  SDL_Texture* current = nullptr;
  bool any = false;
  int targetWidth = 0, targetHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
  targetSize_ = {static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
  for (const DrawItem& item : list.items()) {
    SDL_Texture* texture = textureFor(item.texture.get());
    // A texture that could not be made draws nothing rather than a coloured block.
    if (item.texture && !texture) continue;
    if (any && texture != current) {
      flush(current);
      ++switches_;
    }
    current = texture;
    any = true;
    // SDL refuses a whole batch when one texture coordinate lies outside 0..1, and coordinates
    // worked out from positions (sprite meshes) land a rounding error beyond the edge.
    auto output = [&](const DrawVertex& v) {
      return SDL_Vertex{SDL_FPoint{ox + v.position.x * sx, oy + (screen.height - v.position.y) * sy},
                        SDL_Color{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                        SDL_FPoint{std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}};
    };
    if (splitLargeTriangles_) {
      for (std::uint32_t i = item.firstIndex; i + 3 <= item.firstIndex + item.indexCount; i += 3)
        pushTriangle(output(vertices[indices[i]]), output(vertices[indices[i + 1]]), output(vertices[indices[i + 2]]), 0);
      continue;
    }
    // An object scaled beyond a float has no place on the screen; the renderer is not asked.
    const auto first = vertices.begin() + item.firstVertex;
    if (!std::all_of(first, first + item.vertexCount,
                     [](const DrawVertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }))
      continue;
    const int base = static_cast<int>(batchVertices_.size()) - static_cast<int>(item.firstVertex);
    for (std::uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i)
      batchVertices_.push_back(output(vertices[i]));
    for (std::uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i)
      batchIndices_.push_back(static_cast<int>(indices[i]) + base);
  }
  if (any) flush(current);
}

void SdlDrawListRenderer::draw(const FrameDraw& frame, const SDL_Rect& viewport) {
  dropUnusedTextures();
  for (const DrawList* list : {&frame.world, &frame.ui, &frame.overlay}) wantScales(*list, viewport);
  prepareTextures();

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
  for (const DrawList* list : {&frame.world, &frame.ui, &frame.overlay}) drawList(*list, viewport);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace mh
