// The geometry of a picture drawn in tiles: the grid, the whole pixels a tile is made of at a
// scale, and the piece of an upright quad that shows a tile.
#include "platform/render/PictureTiles.h"

#include <gtest/gtest.h>

namespace mh::PictureTiles {
namespace {

TEST(PictureTiles, TheGridCoversThePictureItsLastColumnCutShortItsRowsEven) {
  const Grid grid = gridFor({2660, 800});
  EXPECT_EQ(grid.columns, 21);
  EXPECT_EQ(grid.rows, 7);
  EXPECT_EQ(grid.origin(20, 6).x, 2560);
  EXPECT_EQ(grid.size(20, 6, {2660, 800}).x, 100);
  for (int row = 0; row < grid.rows; ++row) EXPECT_NEAR(grid.size(0, row, {2660, 800}).y, 800.0f / 7, 1e-3f);
  EXPECT_EQ(grid.origin(0, 6).y + grid.size(0, 6, {2660, 800}).y, 800) << "the last row ends on the picture's edge";
}

TEST(PictureTiles, RowsAreCutWhereTheScreenShowsThePicture) {
  struct Case {
    std::optional<RowSpan> shown;
    std::vector<float> edges;
  };
  const Case cases[] = {
      // A background taller than the screen: the rows it shows, and what lies above and below.
      {RowSpan{100, 692}, {0, 100, 218.4f, 336.8f, 455.2f, 573.6f, 692, 800}},
      // Shown from the top, or all of it: no sliver of a row at an edge.
      {RowSpan{0, 300}, {0, 100, 200, 300, 425, 550, 675, 800}},
      {RowSpan{0, 800}, {0, 114.29f, 228.57f, 342.86f, 457.14f, 571.43f, 685.71f, 800}},
      // Beyond the picture: kept within it.
      {RowSpan{-50, 900}, {0, 114.29f, 228.57f, 342.86f, 457.14f, 571.43f, 685.71f, 800}},
  };
  for (const Case& c : cases) {
    const Grid grid = gridFor({2660, 800}, c.shown);
    ASSERT_EQ(grid.rowEdges.size(), c.edges.size()) << c.shown->top;
    for (std::size_t i = 0; i < c.edges.size(); ++i) EXPECT_NEAR(grid.rowEdges[i], c.edges[i], 0.01f) << c.shown->top << " edge " << i;
  }
}

TEST(PictureTiles, ATileIsMadeOfTheWholePixelsItTouches) {
  struct Case {
    Vec2 origin, size;
    float scale;
    PixelRect expected;
  };
  const Case cases[] = {
      {{128, 0}, {128, 128}, 1.0f, {128, 0, 128, 128}},
      // Between whole pixels: rounded outwards, the neighbours share the pixel on their seam.
      {{128, 0}, {128, 128}, 1.3f, {166, 0, 167, 167}},
      {{256, 0}, {128, 128}, 1.3f, {332, 0, 168, 167}},
      // The last: within the picture made at that scale (ceil(2660 x 1.3) = 3458 pixels).
      {{2560, 768}, {100, 32}, 1.3f, {3328, 998, 130, 42}},
  };
  for (const Case& c : cases) {
    const PixelRect r = regionPixels({2660, 800}, c.origin, c.size, c.scale);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width) << c.origin.x << " at " << c.scale;
    EXPECT_EQ(r.height, c.expected.height);
  }
}

std::array<DrawVertex, 4> quad(Vec2 lo, Vec2 hi, bool mirrored, Color color = Color{}) {
  const float left = mirrored ? 1.0f : 0.0f, right = 1.0f - left;
  return {DrawVertex{lo, {left, 1}, color}, DrawVertex{{hi.x, lo.y}, {right, 1}, color}, DrawVertex{hi, {right, 0}, color},
          DrawVertex{{lo.x, hi.y}, {left, 0}, color}};
}

TEST(PictureTiles, OnlyAnUprightQuadOfOneColourIsCut) {
  EXPECT_TRUE(uprightQuad(quad({0, 0}, {100, 50}, false)));
  EXPECT_TRUE(uprightQuad(quad({0, 0}, {100, 50}, true))) << "mirrored";
  auto turned = quad({0, 0}, {100, 50}, false);
  turned[1].position = {90, 20};
  EXPECT_FALSE(uprightQuad(turned));
  auto tinted = quad({0, 0}, {100, 50}, false);
  tinted[2].color = Color{1, 0, 0, 1};
  EXPECT_FALSE(uprightQuad(tinted)) << "colours would have to be spread across the pieces";
  auto folded = quad({0, 0}, {100, 50}, false);
  folded[3] = folded[0];
  EXPECT_FALSE(uprightQuad(folded)) << "a corner twice draws a triangle";
  const auto whole = quad({0, 0}, {100, 50}, false);
  EXPECT_FALSE(uprightQuad(std::span(whole).first(3)));
}

TEST(PictureTiles, TheRowsOnScreenReachHalfAPixelPastItsEdges) {
  // The kitchen's background, 2660 x 800, drawn 1038 canvas pixels tall across the 768 of the
  // screen, its top (texture row 0) above the screen.
  const auto background = uprightQuad(quad({0, -135}, {3450, 903}, false));
  ASSERT_TRUE(background);
  const auto rows = rowsOnScreen(*background, {2660, 800}, 768);
  ASSERT_TRUE(rows);
  EXPECT_NEAR(rows->top, 800 * 135.0f / 1038 - 0.5f, 1e-2f);
  EXPECT_NEAR(rows->bottom, 800 * (135.0f + 768) / 1038 + 0.5f, 1e-2f);
  const auto within = rowsOnScreen(*uprightQuad(quad({0, 100}, {500, 400}, true)), {2660, 800}, 768);
  ASSERT_TRUE(within);
  EXPECT_EQ(within->top, 0);
  EXPECT_EQ(within->bottom, 800);
  EXPECT_FALSE(rowsOnScreen(*uprightQuad(quad({0, 800}, {500, 900}, false)), {2660, 800}, 768)) << "above the screen";
}

TEST(PictureTiles, APieceShowsItsTileWhereTheQuadShowsIt) {
  // A quad 200 wide and 100 tall shows the picture's whole width; the tile is its second quarter
  // across and its upper half.
  for (const bool mirrored : {false, true}) {
    const auto q = uprightQuad(quad({10, 20}, {210, 120}, mirrored));
    ASSERT_TRUE(q);
    const auto piece = pieceShowing(*q, {0.25f, 0.0f}, {0.5f, 0.5f});
    ASSERT_TRUE(piece);
    const float left = mirrored ? 110 : 60, right = mirrored ? 160 : 110;
    EXPECT_EQ((*piece)[0].position, Vec2(left, 70)) << "lower-left corner";
    EXPECT_EQ((*piece)[2].position, Vec2(right, 120)) << "upper-right corner";
    EXPECT_EQ((*piece)[0].uv, Vec2(mirrored ? 1.0f : 0.0f, 1.0f)) << "texture coordinates across the tile";
    EXPECT_EQ((*piece)[2].uv, Vec2(mirrored ? 0.0f : 1.0f, 0.0f));
  }
  EXPECT_FALSE(pieceShowing(*uprightQuad(quad({0, 0}, {100, 50}, false)), {1.0f, 0}, {1.25f, 1})) << "beyond it";
}

}  // namespace
}  // namespace mh::PictureTiles
