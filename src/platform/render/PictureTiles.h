#pragma once
// A large picture (a room's background, several screens wide) drawn in tiles, each made and held
// on its own, so only the tiles near the view take texture memory. The tiles cut the picture on
// a grid of its own pixels; a tile is made from its pixels at the scale drawn, rounded out to
// whole pixels with a pixel of its neighbours around it, so the tiles drawn side by side sample
// exactly what the whole picture would.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace mh::PictureTiles {

// A tile's side in the picture's own pixels: about 170 screen pixels on the logical screen, fine
// enough that what is held follows the view closely, coarse enough that a room needs few.
constexpr float kTileSide = 128;
// A picture with a side longer than this (in its own pixels) is drawn in tiles.
constexpr float kTiledAbove = 1024;

// Whole pixels: x, y from the top-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Columns and rows of tiles covering a picture of `natural` size.
struct Grid {
  int columns = 0, rows = 0;
  // Where rows start, in the picture's own pixels from its top, and where the last one ends.
  std::vector<float> rowEdges;
  // The rectangle of tile (column, row) in the picture's own pixels: origin and size.
  Vec2 origin(int column, int row) const;
  Vec2 size(int column, int row, Vec2 natural) const;
};
// Rows of the picture (its own pixels from its top) from `top` to `bottom`.
struct RowSpan {
  float top = 0, bottom = 0;
};
// Columns kTileSide wide; rows at most that tall, cut so that `shown` (the rows the screen shows
// of a picture that never moves up or down: a room's background) begins and ends on a row's
// edge, and no row the screen shows reaches beyond it.
Grid gridFor(Vec2 natural, std::optional<RowSpan> shown = std::nullopt);

// The picture of natural size `whole` made at `scale`, in whole pixels: what its tiles' pixels
// count in.
PixelRect wholePixels(Vec2 whole, float scale);
// The whole pixels of the picture made at `scale` that the region (origin, size; the picture's
// own pixels) covers, its edges rounded outwards and kept within the picture.
PixelRect regionPixels(Vec2 whole, Vec2 origin, Vec2 size, float scale);

// A rectangle drawn upright: its corners, the texture coordinates at its lower-left corner
// (`lo`) and upper-right corner (`hi`), and one colour. Texture coordinates follow the
// position along each axis, either way round (a mirrored sprite).
struct UprightQuad {
  Vec2 lo{0, 0}, hi{0, 0};
  Vec2 uvAtLo{0, 0}, uvAtHi{0, 0};
  Color color{};
};
// The quad four vertices draw, if they draw an upright rectangle of one colour.
std::optional<UprightQuad> uprightQuad(std::span<const DrawVertex> vertices);
// The rows of a picture of `natural` size that `quad` shows between canvas heights 0 and
// `screenHeight`, reaching half a pixel of the picture past each; nothing where it shows none.
std::optional<RowSpan> rowsOnScreen(const UprightQuad& quad, Vec2 natural, float screenHeight);

// The piece of `quad` that shows the texture rectangle from `uvMin` to `uvMax`, as four corners
// (lower-left, lower-right, upper-right, upper-left) with texture coordinates 0..1 across that
// rectangle; nothing where the quad does not show any of it.
std::optional<std::array<DrawVertex, 4>> pieceShowing(const UprightQuad& quad, Vec2 uvMin, Vec2 uvMax);

}  // namespace mh::PictureTiles
