#include "platform/render/PictureTiles.h"

#include <algorithm>
#include <cmath>

namespace mh::PictureTiles {

namespace {

// Corners within this of each other (canvas pixels, texture units) count as the same.
constexpr float kSame = 1e-4f;

bool same(float a, float b, float span) { return std::abs(a - b) <= kSame * std::max(1.0f, std::abs(span)); }

// Where texture coordinate `u` falls between positions `lo` and `hi`, given the coordinates there.
float positionOf(float u, float lo, float hi, float uAtLo, float uAtHi) {
  return lo + (u - uAtLo) / (uAtHi - uAtLo) * (hi - lo);
}

}  // namespace

Vec2 Grid::origin(int column, int row) const {
  return {static_cast<float>(column) * kTileSide, rowEdges[static_cast<std::size_t>(row)]};
}

Vec2 Grid::size(int column, int row, Vec2 natural) const {
  const auto r = static_cast<std::size_t>(row);
  return {std::min(kTileSide, natural.x - origin(column, row).x), rowEdges[r + 1] - rowEdges[r]};
}

namespace {

// Cuts `from`..`to` into as few rows of at most kTileSide as it takes, all of a height; a stretch
// under a hundredth of a pixel gets none.
void addRows(std::vector<float>& edges, float from, float to) {
  if (to - from < 0.01f) return;
  const int rows = std::max(1, static_cast<int>(std::ceil((to - from) / kTileSide)));
  for (int i = 1; i < rows; ++i) edges.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(rows));
  edges.push_back(to);
}

}  // namespace

Grid gridFor(Vec2 natural, std::optional<RowSpan> shown) {
  Grid grid;
  grid.columns = std::max(1, static_cast<int>(std::ceil(natural.x / kTileSide)));
  const float height = std::max(natural.y, 0.01f);
  grid.rowEdges.push_back(0);
  if (shown) {
    const float top = std::clamp(shown->top, 0.0f, height), bottom = std::clamp(shown->bottom, top, height);
    addRows(grid.rowEdges, 0, top);
    addRows(grid.rowEdges, top, bottom);
    addRows(grid.rowEdges, bottom, height);
  }
  if (grid.rowEdges.size() == 1) addRows(grid.rowEdges, 0, height);
  grid.rowEdges.back() = height;  // exactly the picture's edge, whatever the sums came to
  grid.rows = static_cast<int>(grid.rowEdges.size()) - 1;
  return grid;
}

PixelRect wholePixels(Vec2 whole, float scale) {
  return {0, 0, std::max(1, static_cast<int>(std::ceil(whole.x * scale))), std::max(1, static_cast<int>(std::ceil(whole.y * scale)))};
}

PixelRect regionPixels(Vec2 whole, Vec2 origin, Vec2 size, float scale) {
  const PixelRect all = wholePixels(whole, scale);
  const int wholeWidth = all.width, wholeHeight = all.height;
  const int x0 = std::clamp(static_cast<int>(std::floor(origin.x * scale)), 0, wholeWidth - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(origin.y * scale)), 0, wholeHeight - 1);
  const int x1 = std::clamp(static_cast<int>(std::ceil((origin.x + size.x) * scale)), x0 + 1, wholeWidth);
  const int y1 = std::clamp(static_cast<int>(std::ceil((origin.y + size.y) * scale)), y0 + 1, wholeHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<UprightQuad> uprightQuad(std::span<const DrawVertex> v) {
  if (v.size() != 4) return std::nullopt;
  UprightQuad q;
  q.lo = q.hi = v[0].position;
  for (const DrawVertex& p : v) {
    q.lo = glm::min(q.lo, p.position);
    q.hi = glm::max(q.hi, p.position);
  }
  const Vec2 span = q.hi - q.lo;
  if (!(span.x > 0 && span.y > 0) || !std::isfinite(span.x) || !std::isfinite(span.y)) return std::nullopt;
  bool seenLoX = false, seenHiX = false, seenLoY = false, seenHiY = false;
  unsigned corners = 0;  // one bit for each corner met
  for (const DrawVertex& p : v) {
    if (!(p.color == v[0].color)) return std::nullopt;
    const bool loX = same(p.position.x, q.lo.x, span.x), hiX = same(p.position.x, q.hi.x, span.x);
    const bool loY = same(p.position.y, q.lo.y, span.y), hiY = same(p.position.y, q.hi.y, span.y);
    if (loX == hiX || loY == hiY) return std::nullopt;  // not a corner of the rectangle
    corners |= 1u << ((loX ? 0 : 1) + (loY ? 0 : 2));
    // The texture coordinate along x must be the same at both corners of a side, and so in y.
    float& u = loX ? q.uvAtLo.x : q.uvAtHi.x;
    float& w = loY ? q.uvAtLo.y : q.uvAtHi.y;
    bool& seenU = loX ? seenLoX : seenHiX;
    bool& seenW = loY ? seenLoY : seenHiY;
    if (seenU && !same(u, p.uv.x, 1)) return std::nullopt;
    if (seenW && !same(w, p.uv.y, 1)) return std::nullopt;
    u = p.uv.x;
    w = p.uv.y;
    seenU = seenW = true;
  }
  if (corners != 0xFu) return std::nullopt;
  if (same(q.uvAtLo.x, q.uvAtHi.x, 1) || same(q.uvAtLo.y, q.uvAtHi.y, 1)) return std::nullopt;
  q.color = v[0].color;
  return q;
}

std::optional<RowSpan> rowsOnScreen(const UprightQuad& q, Vec2 natural, float screenHeight) {
  // Texture coordinates run from the picture's top; the canvas's y runs up.
  auto rowAt = [&](float y) {
    return (q.uvAtLo.y + (y - q.lo.y) / (q.hi.y - q.lo.y) * (q.uvAtHi.y - q.uvAtLo.y)) * natural.y;
  };
  const float from = std::max(0.0f, q.lo.y), to = std::min(screenHeight, q.hi.y);
  if (!(from < to)) return std::nullopt;
  // Half a pixel more each way: the rows past the screen then lie clear of it, however the
  // corners round, and are never asked for.
  constexpr float kSlack = 0.5f;
  const float a = rowAt(from), b = rowAt(to);
  return RowSpan{std::max(0.0f, std::min(a, b) - kSlack), std::min(natural.y, std::max(a, b) + kSlack)};
}

std::optional<std::array<DrawVertex, 4>> pieceShowing(const UprightQuad& q, Vec2 uvMin, Vec2 uvMax) {
  const Vec2 shownMin = glm::min(q.uvAtLo, q.uvAtHi), shownMax = glm::max(q.uvAtLo, q.uvAtHi);
  const Vec2 from = glm::max(uvMin, shownMin), to = glm::min(uvMax, shownMax);
  if (!(from.x < to.x && from.y < to.y)) return std::nullopt;
  const Vec2 tile = uvMax - uvMin;
  auto corner = [&](float u, float w) {
    return DrawVertex{{positionOf(u, q.lo.x, q.hi.x, q.uvAtLo.x, q.uvAtHi.x),
                       positionOf(w, q.lo.y, q.hi.y, q.uvAtLo.y, q.uvAtHi.y)},
                      {(u - uvMin.x) / tile.x, (w - uvMin.y) / tile.y},
                      q.color};
  };
  // The coordinates at the lower-left corner first, whichever way the quad runs.
  const float uLeft = q.uvAtLo.x < q.uvAtHi.x ? from.x : to.x, uRight = q.uvAtLo.x < q.uvAtHi.x ? to.x : from.x;
  const float wBottom = q.uvAtLo.y < q.uvAtHi.y ? from.y : to.y, wTop = q.uvAtLo.y < q.uvAtHi.y ? to.y : from.y;
  return std::array<DrawVertex, 4>{corner(uLeft, wBottom), corner(uRight, wBottom), corner(uRight, wTop),
                                   corner(uLeft, wTop)};
}

}  // namespace mh::PictureTiles
