#include "platform/backend/sdl/SdlTextureCache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/backend/sdl/SdlFontCache.h"
#include "platform/backend/sdl/SdlRasteriser.h"
#include "platform/core/Log.h"
#include "platform/render/AtlasPlan.h"
#include "platform/render/TextureSource.h"

namespace mh {

namespace {

// Pixels around each picture in a page that repeat its edge, so filtering at the picture's
// border never reads its neighbour.
constexpr int kPadding = 1;

// A page left with less than this share of the pictures its batch placed on it is emptied into a
// new one with the next batch: the room before, or what a room shows only as it opens (its
// curtains), leaves holes no new picture may fit. Measured against what it was planned with, a
// page packed loosely from the start is not emptied again and again.
constexpr double kFullEnough = 0.7;
// A free slot takes a picture up to this much smaller (in area) than it: tiles fit the tiles
// gone exactly, and a small picture does not keep a large slot from the one it would fit.
constexpr double kLargestWaste = 1.5;
// Pages smaller than this (in pixels) are merged into the next batch.
constexpr std::size_t kSmallPage = 512 * 512;

// No art is drawn at an eighth of its size: what the output stretches further (a fader's flat
// colour over the whole screen) is stretched from this.
constexpr float kLargestMagnification = 8.0f;

// Steps of an eighth of an octave, so a slowly growing sprite is not made again every frame and
// a picture is never made much larger than it shows.
float quantisedScale(float scale) { return std::exp2(std::ceil(std::log2(std::max(scale, 1.0f / 64)) * 8.0f) / 8.0f); }

// A picture made at `made` serves while the output needs at most a quarter more detail (or it is
// as large as it may be, `largest`), and at least half as much.
bool serves(float made, float need, float largest = std::numeric_limits<float>::max()) {
  return (need <= made * 1.25f || made >= largest * 0.999f) && need >= made * 0.5f;
}

std::size_t bytesOf(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

std::unique_ptr<SDL_Surface, SurfaceDeleter> renderText(const TextureSource& s, float scale) {
  const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.pixelSize()) * scale)));
  TTF_Font* font = SdlFontCache::font(s.file(), size);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, s.align() == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : s.align() == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                 : TTF_WRAPPED_ALIGN_RIGHT);
  // Drawn white; the vertex colour tints it.
  return std::unique_ptr<SDL_Surface, SurfaceDeleter>(
      TTF_RenderUTF8_Blended_Wrapped(font, s.lines().c_str(), SDL_Color{255, 255, 255, 255}, 0));
}

}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, int maxTextureSide)
    // SDL keeps an error message per thread, freed only for threads it made itself.
    : renderer_(renderer), maxSide_(std::max(64, maxTextureSide)), workers_([] { SDL_TLSCleanup(); }) {
  // SDL_image readies its PNG decoder on first use without a lock; here, before any worker runs.
  IMG_Init(IMG_INIT_PNG);
}

SdlTextureCache::~SdlTextureCache() = default;

SdlTextureCache::TexturePtr SdlTextureCache::makeTexture(int width, int height) const {
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

SdlTextureCache::Raster SdlTextureCache::own(TexturePtr texture, int width, int height, float scale) const {
  Raster r;
  r.own = std::move(texture);
  r.width = r.slotWidth = width;
  r.height = r.slotHeight = height;
  r.scale = scale;
  return r;
}

void SdlTextureCache::want(const std::shared_ptr<const TextureSource>& source, float scale) {
  Entry& e = entries_[source->id()];
  if (e.source.expired()) {
    e.source = source;
    e.tile = source->isRegion();
  }
  e.wanted = std::max(e.wanted, scale);
  e.used = true;
}

void SdlTextureCache::update(bool waitForArt, double nowSeconds) {
  ++batch_;
  clock_ += std::clamp(nowSeconds - callerNow_, 0.0, kLongestStep);
  callerNow_ = nowSeconds;
  dropGoneAndUnused(clock_);
  std::vector<Request> requests = collectRequests();
  moveOutOfSparsePages(requests);
  place(requests);
  takeResults(waitForArt);
  const auto uploadStart = std::chrono::steady_clock::now();
  upload(waitForArt);
  driverMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - uploadStart).count();

  for (auto& [id, e] : entries_) e.wanted = 0;
}

void SdlTextureCache::release(const Raster& raster) {
  if (raster.page < 0) return;  // a texture of its own goes with the raster
  Page& p = pages_[static_cast<std::size_t>(raster.page)];
  --p.pictures;
  p.usedArea -= static_cast<std::size_t>(raster.slotWidth) * static_cast<std::size_t>(raster.slotHeight);
  if (p.pictures == 0) {
    p = Page{};  // its place in pages_ is free again
    return;
  }
  p.freeSlots.push_back({raster.x - kPadding, raster.y - kPadding, raster.slotWidth, raster.slotHeight});
}

void SdlTextureCache::leaveJob(std::uint64_t id, Entry& entry) {
  if (entry.ticket == 0) return;
  const auto job = jobs_.find(entry.ticket);
  if (job != jobs_.end()) {
    std::erase_if(job->second, [id](const Waiting& w) { return w.id == id; });
    if (job->second.empty()) {
      workers_.cancel(entry.ticket);
      jobs_.erase(job);
    }
  }
  entry.ticket = 0;
}

void SdlTextureCache::forget(std::uint64_t id, Entry& entry) {
  leaveJob(id, entry);
  if (entry.current) release(*entry.current);
  if (entry.incoming) release(*entry.incoming);
}

void SdlTextureCache::dropGoneAndUnused(double now) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.used) e.lastUsed = now;
    e.used = false;
    // One that could not be made holds nothing, and is not tried again while its source lives.
    const bool unused = !e.failed && now - e.lastUsed >= (e.tile ? kTileLifetime : kUnusedLifetime);
    if (!e.source.expired() && !unused) {
      ++it;
      continue;
    }
    forget(it->first, e);
    it = entries_.erase(it);
  }
}

std::vector<SdlTextureCache::Request> SdlTextureCache::collectRequests() {
  std::vector<Request> requests;
  for (auto& [id, e] : entries_) {
    if (e.wanted <= 0 || e.failed) continue;
    const std::shared_ptr<const TextureSource> source = e.source.lock();
    if (source->kind() == TextureKind::Text) {
      if (!e.current || !serves(e.current->scale, e.wanted)) makeText(e, *source, quantisedScale(e.wanted));
      continue;
    }
    // Within the largest texture the renderer takes, whatever the art asks for; a tile as large
    // as its whole picture may be, so its tiles look as the picture would.
    const Vec2 whole = source->isRegion() ? source->wholeSize() : source->naturalSize();
    const float largest = std::min(kLargestMagnification,
                                   static_cast<float>(maxSide_ - 2 * kPadding) / std::max({whole.x, whole.y, 1.0f}));
    const Raster* have = e.incoming ? &*e.incoming : e.current ? &*e.current : nullptr;
    if (have && (!source->scalable() || serves(have->scale, e.wanted, largest))) continue;
    requests.push_back(requestFor(id, *source, source->scalable() ? std::min(quantisedScale(e.wanted), largest) : 1.0f));
  }
  // Placing in the order the sources were made keeps headless pictures the same from run to run.
  std::sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) { return a.id < b.id; });
  return requests;
}

SdlTextureCache::Request SdlTextureCache::requestFor(std::uint64_t id, const TextureSource& source, float scale) {
  const Vec2 natural = source.naturalSize();
  if (source.isRegion()) {
    const PictureTiles::PixelRect px = PictureTiles::regionPixels(source.wholeSize(), source.regionOrigin(), natural, scale);
    return {id, scale, px.width, px.height, px.x, px.y};
  }
  return {id, scale, std::max(1, static_cast<int>(std::ceil(natural.x * scale))),
          std::max(1, static_cast<int>(std::ceil(natural.y * scale)))};
}

void SdlTextureCache::moveOutOfSparsePages(std::vector<Request>& requests) {
  // A page whose pictures mostly went (the room before) is emptied by making the few left again
  // with this batch, so it can go. So is a small one when new pictures come: pictures that came
  // one by one (animals popping in, a pan's columns) gather in one page instead of a page each.
  const bool newPictures = !requests.empty();
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    Page& page = pages_[p];
    const bool small = static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height) < kSmallPage;
    if (!page.texture || page.batch == batch_ || !(sparse(page) || (small && newPictures))) continue;
    page.emptying = true;
    for (auto& [key, e] : entries_) {
      if (!e.current || e.current->page != static_cast<int>(p) || e.incoming || e.failed) continue;
      const auto id = key;  // a structured binding cannot be captured by the wasm toolchain's clang
      const auto already = std::find_if(requests.begin(), requests.end(), [&](const Request& r) { return r.id == id; });
      if (already == requests.end())
        requests.push_back({id, e.current->scale, e.current->width, e.current->height, e.current->sourceX,
                            e.current->sourceY});
    }
  }
}

bool SdlTextureCache::sparse(const Page& page) const {
  return static_cast<double>(page.usedArea) < kFullEnough * static_cast<double>(page.plannedArea);
}

int SdlTextureCache::takeFreeSlot(int width, int height, SDL_Rect& slot) {
  int bestPage = -1;
  std::size_t bestIndex = 0;
  double bestArea = kLargestWaste * width * height;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    const Page& page = pages_[p];
    // A page being emptied takes nothing new.
    if (!page.texture || page.emptying || sparse(page)) continue;
    for (std::size_t i = 0; i < page.freeSlots.size(); ++i) {
      const SDL_Rect& r = page.freeSlots[i];
      const double area = static_cast<double>(r.w) * r.h;
      if (r.w >= width && r.h >= height && area <= bestArea) {
        bestPage = static_cast<int>(p);
        bestIndex = i;
        bestArea = area;
      }
    }
  }
  if (bestPage < 0) return -1;
  std::vector<SDL_Rect>& slots = pages_[static_cast<std::size_t>(bestPage)].freeSlots;
  slot = slots[bestIndex];
  slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(bestIndex));
  return bestPage;
}

void SdlTextureCache::placeAt(Entry& entry, const Request& request, int page, SDL_Rect slot) {
  Page& p = pages_[static_cast<std::size_t>(page)];
  Raster raster;
  raster.page = page;
  raster.x = slot.x + kPadding;
  raster.y = slot.y + kPadding;
  raster.width = request.width;
  raster.height = request.height;
  raster.slotWidth = slot.w;
  raster.slotHeight = slot.h;
  raster.sourceX = request.sourceX;
  raster.sourceY = request.sourceY;
  raster.scale = request.scale;
  ++p.pictures;
  p.usedArea += static_cast<std::size_t>(slot.w) * static_cast<std::size_t>(slot.h);
  entry.incoming = std::move(raster);
}

void SdlTextureCache::place(std::vector<Request>& requests) {
  if (requests.empty()) return;
  std::vector<std::uint64_t> placed;
  std::vector<const Request*> paged;
  std::vector<AtlasSize> sizes;
  for (const Request& r : requests) {
    Entry& e = entries_[r.id];
    placed.push_back(r.id);
    if (e.incoming) {  // a size asked before and not in yet: this one replaces it
      leaveJob(r.id, e);
      release(*e.incoming);
      e.incoming.reset();
      e.pixels.reset();
    }
    const int padded = std::max(r.width, r.height) + 2 * kPadding;
    if (padded > pageSide() / 2) {
      e.incoming = own(nullptr, r.width, r.height, r.scale);  // made when its pixels go up
      e.incoming->sourceX = r.sourceX;
      e.incoming->sourceY = r.sourceY;
      continue;
    }
    SDL_Rect slot;
    if (const int page = takeFreeSlot(r.width + 2 * kPadding, r.height + 2 * kPadding, slot); page >= 0) {
      placeAt(e, r, page, slot);
      continue;
    }
    paged.push_back(&r);
    sizes.push_back({r.width + 2 * kPadding, r.height + 2 * kPadding});
  }
  if (paged.empty()) {
    startJobs(placed);
    return;
  }
  // A white texel for the batch's plain coloured triangles (lines) to be drawn from its page.
  sizes.push_back({3, 3});
  const AtlasPlan plan = planAtlas(sizes, pageSide());
  std::vector<int> pageIndex;
  for (const AtlasSize& size : plan.pages) {
    Page page;  // its texture is made when the first of its pictures goes up
    page.width = size.width;
    page.height = size.height;
    page.batch = batch_;
    const auto free = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.width == 0; });
    if (free != pages_.end()) {
      pageIndex.push_back(static_cast<int>(free - pages_.begin()));
      *free = std::move(page);
    } else {
      pageIndex.push_back(static_cast<int>(pages_.size()));
      pages_.push_back(std::move(page));
    }
  }
  const AtlasPlace& white = plan.places.back();
  Page& whitePage = pages_[static_cast<std::size_t>(pageIndex[static_cast<std::size_t>(white.page)])];
  whitePage.whiteX = white.x + 1;
  whitePage.whiteY = white.y + 1;
  for (std::size_t i = 0; i < paged.size(); ++i) {
    const Request& r = *paged[i];
    const int page = pageIndex[static_cast<std::size_t>(plan.places[i].page)];
    placeAt(entries_[r.id], r, page, SDL_Rect{plan.places[i].x, plan.places[i].y, sizes[i].width, sizes[i].height});
  }
  for (const int page : pageIndex) pages_[static_cast<std::size_t>(page)].plannedArea = pages_[static_cast<std::size_t>(page)].usedArea;
  startJobs(placed);
}

void SdlTextureCache::startJobs(const std::vector<std::uint64_t>& placed) {
  // Tiles of one picture (file and size) at one scale, padded alike, are made together; the
  // largest scale first, so small stand-ins wait for the tiles coming into view.
  std::map<std::tuple<float, std::string, float, float, bool>, std::vector<std::uint64_t>> tiles;
  for (const std::uint64_t id : placed) {
    Entry& e = entries_[id];
    const std::shared_ptr<const TextureSource> source = e.source.lock();
    if (source->isRegion())
      tiles[{-e.incoming->scale, source->file().string(), source->wholeSize().x, source->wholeSize().y, e.incoming->page >= 0}]
          .push_back(id);
    else
      startJob(id, e);
  }
  for (const auto& [key, ids] : tiles) {
    // In bands across the longer side of what they cover, one for each worker at most: each
    // band reads the picture once, and the workers share them.
    const auto cell = [&](std::uint64_t id) {
      const Vec2 at = entries_[id].source.lock()->regionOrigin() / PictureTiles::kTileSide;
      return std::pair{static_cast<int>(at.x), static_cast<int>(at.y)};
    };
    int columns[2] = {INT_MAX, INT_MIN}, rows[2] = {INT_MAX, INT_MIN};
    for (const std::uint64_t id : ids) {
      const auto [column, row] = cell(id);
      columns[0] = std::min(columns[0], column);
      columns[1] = std::max(columns[1], column);
      rows[0] = std::min(rows[0], row);
      rows[1] = std::max(rows[1], row);
    }
    const bool byRow = columns[1] - columns[0] >= rows[1] - rows[0];
    const int first = byRow ? rows[0] : columns[0], lines = (byRow ? rows[1] : columns[1]) - first + 1;
    const int bands = std::min(lines, static_cast<int>(std::max<std::size_t>(1, RasterWorkers::threadCount())));
    std::vector<std::vector<std::uint64_t>> band(static_cast<std::size_t>(bands));
    for (const std::uint64_t id : ids) {
      const auto [column, row] = cell(id);
      band[static_cast<std::size_t>(((byRow ? row : column) - first) * bands / lines)].push_back(id);
    }
    for (const auto& members : band)
      if (!members.empty()) startTileJob(members);
  }
}

void SdlTextureCache::startTileJob(const std::vector<std::uint64_t>& ids) {
  const std::shared_ptr<const TextureSource> source = entries_[ids.front()].source.lock();
  const int padding = entries_[ids.front()].incoming->page >= 0 ? kPadding : 0;
  std::vector<PictureTiles::PixelRect> regions;
  for (const std::uint64_t id : ids) {
    const Raster& r = *entries_[id].incoming;
    regions.push_back({r.sourceX, r.sourceY, r.width, r.height});
  }
  const std::uint64_t ticket =
      workers_.submit([file = source->file(), vector = source->scalable(), whole = source->wholeSize(),
                       scale = entries_[ids.front()].incoming->scale, regions = std::move(regions), padding] {
        RasterResult result;
        result.parts = rasteriseImageRegions(file, vector, whole, scale, regions, padding);
        return result;
      });
  std::vector<Waiting>& waiting = jobs_[ticket];
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Entry& e = entries_[ids[i]];
    e.ticket = ticket;
    e.pixels.reset();
    e.rowsUploaded = 0;
    waiting.push_back({ids[i], i});
  }
}

void SdlTextureCache::startJob(std::uint64_t id, Entry& entry) {
  const std::shared_ptr<const TextureSource> source = entry.source.lock();
  const Raster& r = *entry.incoming;
  const int padding = r.page >= 0 ? kPadding : 0;
  entry.ticket = workers_.submit([file = source->file(), vector = source->scalable(), w = r.width, h = r.height,
                                  padding] { return rasteriseImageFile(file, vector, w, h, padding); });
  jobs_[entry.ticket] = {{id, kWholeResult}};
  entry.pixels.reset();
  entry.rowsUploaded = 0;
}

void SdlTextureCache::takeResults(bool wait) {
  for (RasterWorkers::Done& done : wait ? workers_.takeAll() : workers_.takeFinished()) {
    const auto job = jobs_.find(done.ticket);
    if (job == jobs_.end()) continue;
    const std::vector<Waiting> waiting = std::move(job->second);
    jobs_.erase(job);
    for (const Waiting& w : waiting) {
      const auto it = entries_.find(w.id);
      if (it == entries_.end() || it->second.ticket != done.ticket || !it->second.incoming) continue;
      Entry& e = it->second;
      e.ticket = 0;
      RasterResult& result = w.part == kWholeResult ? done.result : done.result.parts[w.part];
      if (!result.error.empty()) {
        Log::warn("drawing: cannot make a texture from " + result.error);
        e.failed = true;
        release(*e.incoming);
        e.incoming.reset();
        continue;
      }
      e.pixels = std::move(result);
    }
  }
}

void SdlTextureCache::upload(bool unlimited) {
  std::vector<std::uint64_t> ready;
  for (const auto& [id, e] : entries_)
    if (e.pixels) ready.push_back(id);
  std::sort(ready.begin(), ready.end());
  std::size_t budget = unlimited ? std::numeric_limits<std::size_t>::max() : kUploadBudget;
  std::size_t toMake = unlimited ? std::numeric_limits<std::size_t>::max() : kMakeBudget;
  bool madeOne = false;
  for (std::uint64_t id : ready) {
    if (budget == 0) break;
    Entry& e = entries_[id];
    if (!makeTarget(e, toMake, madeOne)) continue;
    if (uploadSome(e, budget)) settle(e);
  }
}

bool SdlTextureCache::makeTarget(Entry& entry, std::size_t& toMake, bool& madeOne) {
  Raster& r = *entry.incoming;
  TexturePtr& texture = r.page >= 0 ? pages_[static_cast<std::size_t>(r.page)].texture : r.own;
  if (texture) return true;
  const int width = r.page >= 0 ? pages_[static_cast<std::size_t>(r.page)].width : r.slotWidth;
  const int height = r.page >= 0 ? pages_[static_cast<std::size_t>(r.page)].height : r.slotHeight;
  // The driver clears a new texture's memory, which costs in proportion: a few megabytes of
  // new textures a frame, and one however large, so every picture goes up in time.
  const std::size_t bytes = bytesOf(width, height);
  if (madeOne && bytes > toMake) return false;
  texture = makeTexture(width, height);
  madeOne = true;
  toMake -= std::min(toMake, bytes);
  if (texture && r.page >= 0) {
    const Page& page = pages_[static_cast<std::size_t>(r.page)];
    if (page.whiteX >= 0) {
      static constexpr std::uint32_t kWhite[9] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
      const SDL_Rect rect{page.whiteX - 1, page.whiteY - 1, 3, 3};
      SDL_UpdateTexture(texture.get(), &rect, kWhite, 3 * 4);
    }
  }
  if (texture) return true;
  Log::warn(std::string("drawing: cannot make a texture: ") + SDL_GetError());
  entry.failed = true;
  release(r);
  entry.incoming.reset();
  entry.pixels.reset();
  return false;
}

bool SdlTextureCache::uploadSome(Entry& entry, std::size_t& budget) {
  Raster& r = *entry.incoming;
  const PixelImage& image = entry.pixels->pixels;
  const int padding = r.page >= 0 ? kPadding : 0;
  // The rasteriser keeps the art's shape and may come out a pixel short of the place kept for it.
  r.width = std::min(r.width, image.width - 2 * padding);
  r.height = std::min(r.height, image.height - 2 * padding);
  SDL_Texture* texture = r.page >= 0 ? pages_[static_cast<std::size_t>(r.page)].texture.get() : r.own.get();
  const int pitch = image.width * 4;
  const int width = r.width + 2 * padding;
  const int height = r.height + 2 * padding;
  // A large picture goes up a band of rows at a time, at least one row a frame.
  const std::size_t rowBytes = bytesOf(width, 1);
  const int rows = std::min(height - entry.rowsUploaded,
                            static_cast<int>(std::clamp<std::size_t>(budget / rowBytes, 1, static_cast<std::size_t>(height))));
  const SDL_Rect rect{r.x - padding, r.y - padding + entry.rowsUploaded, width, rows};
  SDL_UpdateTexture(texture, &rect, image.rgba.data() + static_cast<std::ptrdiff_t>(entry.rowsUploaded) * pitch, pitch);
  entry.rowsUploaded += rows;
  budget -= std::min(budget, rowBytes * static_cast<std::size_t>(rows));
  return entry.rowsUploaded >= height;
}

void SdlTextureCache::settle(Entry& entry) {
  entry.incoming->opaque = entry.pixels->opaque;
  if (const std::shared_ptr<const TextureSource> source = entry.source.lock()) setShown(*entry.incoming, *source);
  if (entry.current) release(*entry.current);
  entry.current = std::move(entry.incoming);
  entry.incoming.reset();
  entry.pixels.reset();
  refreshPlacement(entry);
}

void SdlTextureCache::makeText(Entry& entry, const TextureSource& source, float scale) {
  const auto surface = renderText(source, scale);
  TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
  if (!texture) {
    Log::warn("drawing: cannot make a texture from " + source.file().generic_string() + ": " + SDL_GetError());
    entry.failed = true;
    return;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  if (entry.current) release(*entry.current);
  entry.current = own(std::move(texture), surface->w, surface->h, scale);
  setShown(*entry.current, source);
  refreshPlacement(entry);
}

void SdlTextureCache::setShown(Raster& raster, const TextureSource& source) {
  if (!source.isRegion()) {
    raster.shownX = raster.shownY = 0;
    raster.shownWidth = static_cast<float>(raster.width);
    raster.shownHeight = static_cast<float>(raster.height);
    return;
  }
  const Vec2 at = source.regionOrigin() * raster.scale, size = source.naturalSize() * raster.scale;
  raster.shownX = at.x - static_cast<float>(raster.sourceX);
  raster.shownY = at.y - static_cast<float>(raster.sourceY);
  raster.shownWidth = size.x;
  raster.shownHeight = size.y;
}

void SdlTextureCache::refreshPlacement(Entry& entry) {
  const Raster& r = *entry.current;
  Placement& p = entry.placement;
  if (r.page >= 0) {
    const Page& page = pages_[static_cast<std::size_t>(r.page)];
    p.texture = page.texture.get();
    p.textureWidth = static_cast<float>(page.width);
    p.textureHeight = static_cast<float>(page.height);
  } else {
    p.texture = r.own.get();
    p.textureWidth = static_cast<float>(r.slotWidth);
    p.textureHeight = static_cast<float>(r.slotHeight);
  }
  p.x = static_cast<float>(r.x) + r.shownX;
  p.y = static_cast<float>(r.y) + r.shownY;
  p.width = r.shownWidth;
  p.height = r.shownHeight;
  p.opaque = r.opaque;
}

const SdlTextureCache::Placement* SdlTextureCache::find(const TextureSource& source) const {
  const auto it = entries_.find(source.id());
  return it == entries_.end() || !it->second.current ? nullptr : &it->second.placement;
}

const SdlTextureCache::Placement* SdlTextureCache::drawFrom(const TextureSource& source) {
  const auto it = entries_.find(source.id());
  if (it == entries_.end()) return nullptr;
  it->second.used = true;
  return it->second.current ? &it->second.placement : nullptr;
}

bool SdlTextureCache::coming(const TextureSource& source) const {
  const auto it = entries_.find(source.id());
  return it != entries_.end() && !it->second.failed && !it->second.current;
}

bool SdlTextureCache::idle() const {
  return std::none_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry.second.incoming.has_value(); });
}

bool SdlTextureCache::whiteTexel(SDL_Texture* texture, SDL_FPoint& uv) const {
  if (!texture) return false;
  for (const Page& p : pages_)
    if (p.texture.get() == texture && p.whiteX >= 0) {
      uv = {(static_cast<float>(p.whiteX) + 0.5f) / static_cast<float>(p.width),
            (static_cast<float>(p.whiteY) + 0.5f) / static_cast<float>(p.height)};
      return true;
    }
  return false;
}

TextureCacheStats SdlTextureCache::stats() const {
  TextureCacheStats s;
  for (const Page& p : pages_)
    if (p.texture) {
      ++s.textures;
      s.bytes += bytesOf(p.width, p.height);
    }
  for (const auto& [id, e] : entries_) {
    if (e.incoming) ++s.coming;
    for (const std::optional<Raster>* r : {&e.current, &e.incoming})
      if (*r && (*r)->own) {
        ++s.textures;
        s.bytes += bytesOf((*r)->slotWidth, (*r)->slotHeight);
      }
  }
  return s;
}

}  // namespace mh
