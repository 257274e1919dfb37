#pragma once
// The textures one SDL renderer draws from. Art is rasterised on worker threads at the scale the
// output needs and packed into atlas pages, a batch of new pictures (a room coming in) into pages
// sized to hold just them; a picture over half a page wide or tall, and text (made here, on the
// frame thread: fonts are not shared between threads), gets a texture of its own. Pixels are
// uploaded a few megabytes a frame, so no frame stalls on a room's art; a picture whose size must
// change keeps drawing from what it has, scaled, until the new one is in. A picture nothing has
// asked for or drawn from for a few seconds is let go (its place in a page freed, its own texture
// destroyed); asked for again, it is made again like a new one. A slot a picture left in a page
// takes a new picture of about its size; a page left with much less than it was planned with is
// emptied into a new one. Tiles of a large picture asked for together are made a few jobs for
// them all, each reading the picture once.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RasterWorkers.h"
#include "platform/render/TextureCacheStats.h"

namespace mh {

class TextureSource;

class SdlTextureCache {
 public:
  // Where a picture is drawn from: its rectangle in a texture, in that texture's pixels.
  struct Placement {
    SDL_Texture* texture = nullptr;
    float x = 0, y = 0, width = 0, height = 0;
    float textureWidth = 1, textureHeight = 1;
    bool opaque = false;  // every pixel fully covered
  };

  SdlTextureCache(SDL_Renderer* renderer, int maxTextureSide);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Output pixels per source pixel this frame needs of a source (the largest asked counts).
  void want(const std::shared_ptr<const TextureSource>& source, float scale);
  // Lets go of what has not been used for kUnusedLifetime seconds by `nowSeconds` (a clock of the
  // caller's; one that stands still lets go of nothing), starts what the wanted sources lack,
  // takes what the workers finished and uploads it within the frame's budget. With `waitForArt`
  // it waits for the workers and uploads everything, so every wanted source is drawable after it
  // (headless pictures that must repeat exactly).
  void update(bool waitForArt, double nowSeconds = 0);
  // What a source draws from now; null when it has nothing yet or cannot be made.
  const Placement* find(const TextureSource& source) const;
  // find(), for drawing: what is drawn from counts as used, like what is asked for.
  const Placement* drawFrom(const TextureSource& source);
  // Whether a source was asked for and has nothing to draw yet but will have once its pixels are
  // in. One never asked for is not coming: nothing would ever bring it.
  bool coming(const TextureSource& source) const;
  // Whether no picture is being made or uploaded.
  bool idle() const;
  // Where a texture holds a white texel (an atlas page does), in texture coordinates 0..1, so
  // plain coloured triangles can be drawn from it without a texture switch; false where none.
  bool whiteTexel(SDL_Texture* texture, SDL_FPoint& uv) const;
  TextureCacheStats stats() const;
  // Milliseconds the last update() spent in the driver, making textures and uploading pixels.
  double lastDriverMs() const { return driverMs_; }

  // Most pixels one frame uploads, and most bytes of new textures it makes (at least one), when
  // it does not wait for its art.
  static constexpr std::size_t kUploadBudget = 3u << 20;
  static constexpr std::size_t kMakeBudget = 4u << 20;
  // Seconds a picture is kept after it was last asked for or drawn: long enough for a sprite
  // hidden for a moment, or a fade about to turn, to find it still there; short enough that a
  // room's curtains and fader, gone after its first seconds, do not hold their megabytes.
  static constexpr double kUnusedLifetime = 3.0;
  // A tile of a large picture is unused only once the view has left it (nothing hides a part of
  // a background): it goes sooner, so a pan across a room does not hold the whole room.
  static constexpr double kTileLifetime = 1.0;
  // The most one update counts of the time since the one before: a pause between frames (the
  // game in the background, a long load on the frame thread) is not time a picture went unused,
  // or the frame shown on return would have lost its art.
  static constexpr double kLongestStep = 0.1;

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct Page {
    TexturePtr texture;
    int width = 0, height = 0;
    int pictures = 0;        // placed on it, made or coming
    std::size_t usedArea = 0;
    std::size_t plannedArea = 0;  // what its batch placed on it
    std::uint64_t batch = 0;  // the update that planned it
    int whiteX = -1, whiteY = -1;  // a white texel with a white texel around it, if it has one
    std::vector<SDL_Rect> freeSlots;  // where pictures gone were, for others of about their size
    bool emptying = false;            // its pictures are being made again elsewhere
  };
  // One picture of a source: in a page (padded) or in a texture of its own.
  struct Raster {
    int page = -1;
    TexturePtr own;
    int x = 0, y = 0, width = 0, height = 0;  // the picture's rectangle, padding left out
    int slotWidth = 0, slotHeight = 0;       // what it takes: in its page, padded, or its texture
    int sourceX = 0, sourceY = 0;  // where its pixels start in the picture made at its scale (a tile)
    float scale = 0;
    bool opaque = false;
    // What of it the source shows, from its top-left: a tile's pixels are rounded out to whole
    // ones, so it shows a little less than it holds; a whole picture shows all of it.
    float shownX = 0, shownY = 0, shownWidth = 0, shownHeight = 0;
  };
  struct Entry {
    std::weak_ptr<const TextureSource> source;
    std::optional<Raster> current;
    std::optional<Raster> incoming;       // placed; its pixels are being made or uploaded
    std::uint64_t ticket = 0;             // the worker's job for `incoming`
    std::optional<RasterResult> pixels;   // back from the worker, waiting for upload
    int rowsUploaded = 0;
    bool failed = false;
    bool tile = false;  // a region of a larger picture
    float wanted = 0;  // this frame
    bool used = false;    // asked for or drawn from since the last update
    double lastUsed = 0;  // when it last was, by the update's clock
    Placement placement;
  };
  struct Request {
    std::uint64_t id;
    float scale;
    int width, height;
    int sourceX = 0, sourceY = 0;
  };

  // Forgets the sources gone and those unused for kUnusedLifetime, with what they hold.
  void dropGoneAndUnused(double now);
  void forget(std::uint64_t id, Entry& entry);
  void moveOutOfSparsePages(std::vector<Request>& requests);
  std::vector<Request> collectRequests();
  static Request requestFor(std::uint64_t id, const TextureSource& source, float scale);
  void place(std::vector<Request>& requests);
  // A slot of a picture gone that fits `width` x `height` (padded) without wasting much, taken
  // from its page's free slots; its page's index, or -1.
  int takeFreeSlot(int width, int height, SDL_Rect& slot);
  void placeAt(Entry& entry, const Request& request, int page, SDL_Rect slot);
  bool sparse(const Page& page) const;
  // Starts the workers on what `placed` lack: tiles of one picture together, a few jobs for them
  // all, anything else alone.
  void startJobs(const std::vector<std::uint64_t>& placed);
  // A whole picture's job.
  void startJob(std::uint64_t id, Entry& entry);
  // One job for tiles `ids` of one picture, at one scale and padded alike.
  void startTileJob(const std::vector<std::uint64_t>& ids);
  // Takes `entry` (under `id`) off the job making it; the job stops once nobody waits for it.
  void leaveJob(std::uint64_t id, Entry& entry);
  void takeResults(bool wait);
  void upload(bool unlimited);
  bool makeTarget(Entry& entry, std::size_t& toMake, bool& madeOne);
  // Atlas pages are as wide and tall as the renderer allows (up to 4096): a room's pictures
  // then share one page, drawn without texture switches, and a page is only as tall as they
  // need, so it costs no more memory than smaller ones would.
  int pageSide() const { return maxSide_; }
  bool uploadSome(Entry& entry, std::size_t& budget);
  void makeText(Entry& entry, const TextureSource& source, float scale);
  void release(const Raster& raster);
  void settle(Entry& entry);
  static void setShown(Raster& raster, const TextureSource& source);
  void refreshPlacement(Entry& entry);
  Raster own(TexturePtr texture, int width, int height, float scale) const;
  TexturePtr makeTexture(int width, int height) const;

  SDL_Renderer* renderer_;
  int maxSide_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<Page> pages_;  // a page gone leaves an empty slot, so indices hold
  // Who waits for a job: each source id, with the part of the job's result that is its picture
  // (kWholeResult: all of it).
  struct Waiting {
    std::uint64_t id;
    std::size_t part;
  };
  static constexpr std::size_t kWholeResult = static_cast<std::size_t>(-1);
  std::unordered_map<std::uint64_t, std::vector<Waiting>> jobs_;  // by ticket
  std::uint64_t batch_ = 0;
  double callerNow_ = 0;  // the caller's clock at the last update
  double clock_ = 0;      // time of frames drawn, kLongestStep at most between two
  double driverMs_ = 0;
  RasterWorkers workers_;
};

}  // namespace mh
