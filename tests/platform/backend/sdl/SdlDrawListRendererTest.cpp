// The drawing backend's textures, on SDL's software renderer: a room's pictures share a few atlas
// textures and a frame switches between them rarely; a picture keeps drawing from what it has
// while a larger one is made; opaque art is drawn without blending only while it is not faded;
// art that cannot be made, drawn at no size or fully transparent, never holds a frame back; art
// unused for a few seconds is let go and made again when it is drawn again; art off the screen
// asks for nothing; a picture several screens wide is drawn in tiles, held only near the view,
// that show exactly what the whole picture would.
#include "platform/backend/sdl/SdlDrawListRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/backend/sdl/SdlRasteriser.h"

#include "platform/render/TextureSource.h"
#include "platform/window/FrameDraw.h"

namespace mh {
namespace {

const std::filesystem::path kArt = std::filesystem::path(MH_TEST_DATA_DIR) / "render" / "sprites" / "Test";

std::shared_ptr<const TextureSource> art(const char* name) {
  return TextureSource::image(kArt / (std::string(name) + ".svg"), {100, 100}, true);
}

// A rectangle of `size` canvas pixels with its bottom-left corner at `at`.
void rectangle(DrawList& list, const std::shared_ptr<const TextureSource>& texture, Vec2 at, Vec2 size, int order,
               Color color = Color{}) {
  const Vec2 corners[4] = {at, at + Vec2(size.x, 0), at + size, at + Vec2(0, size.y)};
  static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  list.addQuad(DrawSortKey{0, order, 0, static_cast<unsigned long>(order)}, texture, corners, kUvs, color);
}

void square(DrawList& list, const std::shared_ptr<const TextureSource>& texture, Vec2 at, float side, int order,
            Color color = Color{}) {
  rectangle(list, texture, at, Vec2(side), order, color);
}

class SdlDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1360, 768, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface_);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_);
    drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_);
  }
  void TearDown() override {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // The colour drawn at a canvas point (y up).
  SDL_Color at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(767 - y) * surface_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  void drawWhole(const FrameDraw& frame, double now = 0) {
    drawer_->prepare(frame, kScreen, true, now);
    ASSERT_TRUE(drawer_->ready(frame));
    drawer_->draw(frame, kScreen);
  }

  static constexpr SDL_Rect kScreen{0, 0, 1360, 768};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlDrawListRenderer> drawer_;
};

TEST_F(SdlDrawing, ARoomsPicturesShareATextureAndTheFrameRarelySwitches) {
  const std::shared_ptr<const TextureSource> pictures[] = {art("Red"), art("Green"), art("Blue"), art("White"),
                                                           art("Frame")};
  FrameDraw frame;
  for (int i = 0; i < 40; ++i) square(frame.world, pictures[i % 5], {static_cast<float>(i % 10) * 130, static_cast<float>(i / 10) * 150}, 100, i);
  // A plain coloured square among them (a line, a thread) draws from the page's white texel.
  square(frame.world, nullptr, {1300, 700}, 40, 20, Color{1, 0, 1, 1});
  drawWhole(frame);
  const TextureCacheStats stats = drawer_->stats();
  EXPECT_EQ(stats.textures, 1u) << "five small pictures, one atlas page";
  EXPECT_EQ(stats.switches, 0u);
  EXPECT_EQ(at(1320, 720).r, 255);
  EXPECT_EQ(at(1320, 720).g, 0);
  EXPECT_EQ(at(1320, 720).b, 255);
  // Each picture shows its own colour at its place: the atlas gave each its own rectangle.
  EXPECT_EQ(at(50, 50).r, 255);
  EXPECT_EQ(at(50, 50).g, 0);
  EXPECT_EQ(at(180, 50).g, 255);
  EXPECT_EQ(at(180, 50).r, 0);
  EXPECT_EQ(at(310, 50).b, 255);
  EXPECT_EQ(at(310, 50).r, 0);
}

TEST_F(SdlDrawing, ARoomTooLargeForASmallPageStillDrawsFromOneTexture) {
  // Thirty pictures of 340 pixels and one of 1300, more than a 2048 page holds: the page grows
  // as wide as the renderer allows rather than spill onto a second one or set the large apart.
  std::vector<std::shared_ptr<const TextureSource>> pictures;
  FrameDraw frame;
  for (int i = 0; i < 30; ++i) {
    pictures.push_back(art(i % 2 ? "Red" : "Green"));
    square(frame.world, pictures.back(), {static_cast<float>(i % 4) * 340, static_cast<float>(i / 4) * 100}, 340, i);
  }
  pictures.push_back(art("Blue"));
  square(frame.world, pictures.back(), {30, 30}, 1300, 40);
  drawWhole(frame);
  const TextureCacheStats stats = drawer_->stats();
  EXPECT_EQ(stats.textures, 1u);
  EXPECT_EQ(stats.switches, 0u);
  EXPECT_EQ(at(680, 380).b, 255) << "the large picture drawn last, over the others";
}

TEST_F(SdlDrawing, APictureKeepsDrawingFromWhatItHasWhileALargerOneIsMade) {
  FrameDraw frame;
  square(frame.world, art("Red"), {100, 100}, 100, 0);
  drawWhole(frame);
  const std::size_t small = drawer_->stats().bytes;
  // The same frame for an output twice as large: the picture made for the small one still
  // serves at once; the larger one is there once the workers are waited for.
  const SDL_Rect larger{0, 0, 2720, 1536};
  drawer_->prepare(frame, larger, false);
  EXPECT_TRUE(drawer_->ready(frame));
  drawer_->prepare(frame, larger, true);
  EXPECT_TRUE(drawer_->ready(frame));
  EXPECT_GT(drawer_->stats().bytes, small);
}

TEST_F(SdlDrawing, OpaqueArtCoversWhatIsBehindAndBlendsWhileFaded) {
  FrameDraw frame;
  frame.clearColor = Color{0, 0, 1, 1};
  square(frame.world, art("Red"), {100, 100}, 100, 0);
  square(frame.world, art("Red"), {300, 100}, 100, 1, Color{1, 1, 1, 0.5f});
  drawWhole(frame);
  EXPECT_EQ(at(150, 150).r, 255);
  EXPECT_EQ(at(150, 150).b, 0);
  EXPECT_NEAR(at(350, 150).r, 128, 2) << "half red over the blue";
  EXPECT_NEAR(at(350, 150).b, 127, 2);
}

TEST_F(SdlDrawing, ArtThatCannotBeMadeDrawsNothingAndHoldsNothingBack) {
  FrameDraw frame;
  frame.clearColor = Color{0, 0, 0, 1};
  square(frame.world, TextureSource::image(kArt / "Missing.svg", {100, 100}, true), {100, 100}, 100, 0);
  square(frame.world, art("White"), {300, 100}, 100, 1);
  drawWhole(frame);
  EXPECT_EQ(at(150, 150).r, 0) << "no coloured block where the picture is missing";
  EXPECT_EQ(at(350, 150).r, 255);
}

TEST_F(SdlDrawing, APictureDrawnAtNoSizeHoldsNothingBackAndDrawsOnceItGrows) {
  // A title that pops in from nothing: the frame it first appears in must be ready, or the
  // window would hold the world, and the title with it, at that frame for ever.
  const std::shared_ptr<const TextureSource> title = art("Red");
  FrameDraw first;
  first.clearColor = Color{0, 0, 0, 1};
  square(first.world, title, {100, 100}, 0, 0);
  drawWhole(first);
  FrameDraw grown;
  grown.clearColor = Color{0, 0, 0, 1};
  square(grown.world, title, {100, 100}, 100, 0);
  drawer_->prepare(grown, kScreen, false);
  EXPECT_TRUE(drawer_->ready(grown)) << "the small picture serves while the larger one is made";
  drawWhole(grown);
  EXPECT_EQ(at(150, 150).r, 255);
}

TEST_F(SdlDrawing, AFullyTransparentPictureAsksForNothingAndHoldsNothingBack) {
  // A fader faded out: drawn at no opacity it changes nothing, so it keeps no texture and the
  // window never waits for it, even when it turned transparent while its art was being made.
  const std::shared_ptr<const TextureSource> fader = art("Red");
  auto frameAt = [&](float opacity) {
    FrameDraw frame;
    frame.clearColor = Color{0, 0, 1, 1};
    square(frame.world, fader, {0, 0}, 700, 0, Color{1, 1, 1, opacity});
    return frame;
  };
  const FrameDraw clear = frameAt(0);
  drawer_->prepare(clear, kScreen, false);
  EXPECT_TRUE(drawer_->ready(clear));
  EXPECT_EQ(drawer_->stats().coming, 0u) << "nothing asked for";
  drawer_->draw(clear, kScreen);
  EXPECT_EQ(at(350, 350).b, 255);
  EXPECT_EQ(at(350, 350).r, 0);
  drawer_->prepare(frameAt(0.5f), kScreen, false);
  EXPECT_TRUE(drawer_->ready(clear)) << "its art on the way holds no transparent frame back";
  // Fading in again from nothing, it is asked for with its first visible frame, and drawn once in.
  drawWhole(frameAt(0.02f));
  EXPECT_GT(at(350, 350).r, 0);
}

TEST_F(SdlDrawing, ArtUnusedForItsLifetimeIsLetGoAndComesBackWhole) {
  const std::shared_ptr<const TextureSource> curtain = art("Red");
  const std::shared_ptr<const TextureSource> room = art("Green");
  FrameDraw opening;
  square(opening.world, curtain, {0, 0}, 300, 0);
  drawWhole(opening, 0.0);
  FrameDraw open;
  open.clearColor = Color{0, 0, 0, 1};
  square(open.world, room, {400, 0}, 300, 0);
  drawWhole(open, 0.1);
  const std::size_t both = drawer_->stats().bytes;
  // Frames of the room alone; a long pause between two of them (the game in the background)
  // counts as one frame's time, not as time the curtain went unused.
  double now = 0.1;
  for (int i = 0; i < 20; ++i) drawWhole(open, now += 0.1);
  drawWhole(open, now += 100.0);
  EXPECT_EQ(drawer_->stats().bytes, both) << "still kept a little over two seconds on";
  for (int i = 0; i < 10; ++i) drawWhole(open, now += 0.1);
  const std::size_t after = drawer_->stats().bytes;
  EXPECT_LT(after, both) << "its page went with it";
  // Drawn again, it is made again like a new picture, whole.
  drawWhole(opening, now += 0.1);
  EXPECT_GT(drawer_->stats().bytes, after);
  EXPECT_EQ(at(150, 150).r, 255);
  EXPECT_EQ(at(150, 150).g, 0);
}

TEST_F(SdlDrawing, APictureOffTheScreenAsksForNothingAndIsMadeAsItComesIn) {
  const std::shared_ptr<const TextureSource> toy = art("Red");
  auto frameWithToyAt = [&](float x) {
    FrameDraw frame;
    square(frame.world, toy, {x, 100}, 100, 0);
    return frame;
  };
  drawWhole(frameWithToyAt(2000));
  EXPECT_EQ(drawer_->stats().bytes, 0u) << "far beyond the right edge";
  // Just beyond the edge it is made ahead of showing, and holds no frame back meanwhile.
  const FrameDraw near = frameWithToyAt(1400);
  drawer_->prepare(near, kScreen, false);
  EXPECT_TRUE(drawer_->ready(near));
  drawWhole(near);
  EXPECT_GT(drawer_->stats().bytes, 0u);
  drawWhole(frameWithToyAt(1300));
  EXPECT_EQ(at(1320, 150).r, 255);
}

// A picture 2000 x 300 of stripes, rings and a slanted band (its viewBox half its pixels), drawn
// at its own size: in tiles. The same file read as a picture of half the size and drawn twice as
// large is made whole at the same pixels: what the tiles must show.
class WidePicture : public SdlDrawing {
 protected:
  void SetUp() override {
    SdlDrawing::SetUp();
    // In tiles, as where art is made on worker threads (every build but the web page without).
    drawer_ = std::make_unique<SdlDrawListRenderer>(renderer_, true);
    tiled_ = TextureSource::image(kArt / "Wide.svg", {2000, 300}, true);
    whole_ = TextureSource::image(kArt / "Wide.svg", {1000, 150}, true);
  }
  static FrameDraw frameAt(const std::shared_ptr<const TextureSource>& picture, float x, float width = 2000,
                           float bottom = 100) {
    FrameDraw frame;
    frame.clearColor = Color{0, 0, 0, 1};
    rectangle(frame.world, picture, {x, bottom}, {width, width * 0.15f}, 0);
    return frame;
  }
  std::vector<SDL_Color> screen() const {
    std::vector<SDL_Color> pixels;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1360; ++x) pixels.push_back(at(x, y));
    return pixels;
  }
  // The pixels of the picture drawn in tiles, at canvas x `left` and `width` wide, that show what
  // the picture drawn whole shows nowhere around them. SDL's software renderer picks texels by
  // truncation, so the two may show an edge a part of a pixel apart, and nanosvg's smoothing of an
  // edge differs by a few levels with where its window starts; a seam, a gap or a tile out of
  // place shows colours the whole picture has nowhere near.
  int outOfPlace(float left, float width = 2000, float bottom = 100) {
    drawWhole(frameAt(tiled_, left, width, bottom));
    const std::vector<SDL_Color> tiles = screen();
    drawWhole(frameAt(whole_, left, width, bottom));
    const std::vector<SDL_Color> whole = screen();
    int wrong = 0;
    // The picture's own border pixels, partly covered, differ with the scale it was made at.
    auto onBorder = [&](int x, int y) {
      const float top = bottom + width * 0.15f;
      return std::abs(static_cast<float>(x) - left) < 2 || std::abs(static_cast<float>(x) - left - width) < 2 ||
             std::abs(static_cast<float>(y) - bottom) < 2 || std::abs(static_cast<float>(y) - top) < 2;
    };
    for (int y = 1; y + 1 < 768; ++y)
      for (int x = 1; x + 1 < 1360; ++x) {
        if (onBorder(x, y)) continue;
        const SDL_Color shown = tiles[static_cast<std::size_t>(y * 1360 + x)];
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const SDL_Color c = whole[static_cast<std::size_t>((y + dy) * 1360 + x + dx)];
            const int channels[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
              low[k] = std::min(low[k], channels[k]);
              high[k] = std::max(high[k], channels[k]);
            }
          }
        const int channels[3] = {shown.r, shown.g, shown.b};
        for (int k = 0; k < 3; ++k)
          if (channels[k] < low[k] - 12 || channels[k] > high[k] + 12) {
            ++wrong;
            break;
          }
      }
    return wrong;
  }

  std::shared_ptr<const TextureSource> tiled_, whole_;
};

TEST_F(WidePicture, ItsTilesShowWhatThePictureMadeWholeWould) {
  // On whole pixels and between them. (At other sizes the picture made whole is made at a scale
  // rounded to its whole size in pixels, a little off the tiles' own: no reference there.)
  for (const float left : {-300.0f, -123.4f}) EXPECT_LE(outOfPlace(left), 4) << "at " << left << ": no seam, nothing out of place";
}

TEST_F(WidePicture, OnlyTheTilesNearTheViewAreHeldAndPannedTheOnesLeftBehindGo) {
  // Its left edge a little past the middle of the screen: most of it lies beyond the right edge.
  drawWhole(frameAt(tiled_, 700), 0.0);
  EXPECT_LT(drawer_->stats().bytes, std::size_t{2000} * 300 * 4 * 6 / 10) << "far less than the whole picture";
  // Panned so its right end shows, then left there until what it passed was let go: what is held
  // is what the same view holds when drawn first.
  double now = 0;
  for (float x = 700; x >= -600; x -= 50) drawWhole(frameAt(tiled_, x), now += 0.05);
  for (int i = 0; i < 60; ++i) drawWhole(frameAt(tiled_, -600), now += 0.1);
  const std::size_t panned = drawer_->stats().bytes;
  SdlDrawListRenderer fresh(renderer_, true);
  fresh.prepare(frameAt(tiled_, -600), kScreen, true);
  // Pages are emptied once they hold less than 70 % of what they were made for.
  EXPECT_LE(panned, fresh.stats().bytes * 3 / 2);
  EXPECT_EQ(outOfPlace(-600), 0);
}

TEST_F(WidePicture, PartlyBelowTheScreenItHoldsTheRowsShownAndSmallStandInsForTheRest) {
  // 4000 x 600 canvas pixels, 100 of them below the screen, as a room's background taller than it.
  drawWhole(frameAt(tiled_, -100, 4000, -100), 0.0);
  const std::size_t still = drawer_->stats().bytes;
  EXPECT_LE(outOfPlace(-100, 4000, -100), 4) << "no seam between the rows cut for the screen";
  // Moved up (the camera sliding down), the rows coming in draw from their stand-ins at once.
  const FrameDraw moved = frameAt(tiled_, -100, 4000, -40);
  drawer_->prepare(moved, kScreen, false);
  EXPECT_TRUE(drawer_->ready(moved)) << "no frame held for the rows below";
  // Once it has moved, its rows beyond the screen are made ahead whole, like anything moving.
  SdlDrawListRenderer moving(renderer_, true);
  moving.prepare(frameAt(tiled_, -100, 4000, -90), kScreen, true);
  moving.prepare(frameAt(tiled_, -100, 4000, -100), kScreen, true);
  EXPECT_GT(moving.stats().bytes, still * 11 / 10);
}

}  // namespace
}  // namespace mh
