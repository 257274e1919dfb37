/*
 * Cuts a closed 2D outline into convex polygons with a limited number of points. The outline is
 * first cleaned, dropped if hardly any area is left, and turned counter-clockwise. A convex
 * outline is then at most fanned, while any other is cut into triangles that are joined again as
 * far as they stay convex. The turning must come before the cutting, because the later tests read
 * a positive cross product as a left turn. Pieces hold indices into the cleaned points until
 * pointsOf looks up the coordinates.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mh {

namespace {

// Twice the signed area of the triangle o, a, b, positive when it runs counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Tolerances scale with the outline so tiny and huge shapes split alike.
struct Tolerance {
  float length;
  float area;
};

Tolerance toleranceFor(const std::vector<Vec2>& outline) {
  float extent = 0;
  for (Vec2 p : outline) extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
  // The lower bound keeps the tolerance above zero when all points lie at the origin. An extent of
  // 100 gives a length of 0.001 and an area of 0.000001.
  const float length = std::max(extent, 1e-3f) * 1e-5f;
  return {length, length * length};
}

std::vector<Vec2> withoutRepeatsAndStraightCorners(const std::vector<Vec2>& outline, Tolerance tol) {
  std::vector<Vec2> pts;
  for (Vec2 p : outline)
    if (pts.empty() || glm::distance(pts.back(), p) > tol.length) pts.push_back(p);
  while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= tol.length) pts.pop_back();
  // Removing one corner can straighten its neighbours, so passes repeat until one removes nothing.
  bool removed = true;
  while (removed && pts.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      const Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
      const Vec2 next = pts[(i + 1) % pts.size()];
      const float edge = glm::distance(prev, next);
      // The cross product divided by edge is the corner's distance from the line through its
      // neighbours. Multiplying instead avoids a division by zero when the neighbours coincide,
      // and the tip of such a spike is removed as well.
      if (std::abs(cross(prev, pts[i], next)) <= tol.length * std::max(edge, tol.length)) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        // Stays at the same index, which now holds the next point. At 0 the unsigned value wraps
        // round and the loop's increment brings it back to 0.
        --i;
      }
    }
  }
  return pts;
}

bool isConvex(const std::vector<Vec2>& pts) {
  for (size_t i = 0; i < pts.size(); ++i)
    if (cross(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]) < 0) return false;
  return true;
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

using Piece = std::vector<size_t>;  // indices into the cleaned outline, counter-clockwise

// Ear clipping; a self-crossing outline that leaves no proper ear has its next convex corner cut
// anyway, so the result still covers it.
std::vector<Piece> triangulate(const std::vector<Vec2>& pts) {
  std::vector<size_t> ring(pts.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
  std::vector<Piece> triangles;
  while (ring.size() > 3) {
    const size_t n = ring.size();
    auto corner = [&](size_t i) {
      return std::array<size_t, 3>{ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]};
    };
    auto isEar = [&](size_t i) {
      const auto [a, b, c] = corner(i);
      if (cross(pts[a], pts[b], pts[c]) <= 0) return false;
      // Points that coincide with a corner are skipped along with the corners themselves, since an
      // outline touching itself there would otherwise block the ear.
      for (size_t v : ring)
        if (v != a && v != b && v != c && pts[v] != pts[a] && pts[v] != pts[b] && pts[v] != pts[c] &&
            insideTriangle(pts[v], pts[a], pts[b], pts[c]))
          return false;
      return true;
    };
    // The value n means that no ear has been found yet.
    size_t ear = n;
    for (size_t i = 0; i < n && ear == n; ++i)
      if (isEar(i)) ear = i;
    for (size_t i = 0; i < n && ear == n; ++i) {
      const auto [a, b, c] = corner(i);
      if (cross(pts[a], pts[b], pts[c]) > 0) ear = i;
    }
    if (ear == n) break;
    const auto [a, b, c] = corner(ear);
    triangles.push_back({a, b, c});
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  // The last three corners count only if they turn left, so a flat remainder adds no triangle.
  if (ring.size() == 3 && cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) triangles.push_back(ring);
  return triangles;
}

// The two pieces joined along their shared edge, or empty when they share none.
Piece joined(const Piece& p, const Piece& q) {
  for (size_t i = 0; i < p.size(); ++i) {
    const size_t a = p[i], b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      // Both pieces run counter-clockwise, so a shared edge goes from a to b in one and from b to
      // a in the other.
      if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
      Piece out;
      for (size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);  // b ... a
      // Starts at 2 because a and b are already in: {0, 1, 2} and {0, 2, 3} give {0, 1, 2, 3}.
      for (size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);       // after a, before b
      return out;
    }
  }
  return {};
}

std::vector<Vec2> pointsOf(const Piece& piece, const std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  out.reserve(piece.size());
  for (size_t i : piece) out.push_back(pts[i]);
  return out;
}

// Joins neighbouring triangles while the union stays convex and small enough.
std::vector<Piece> joinIntoConvexPieces(std::vector<Piece> pieces, const std::vector<Vec2>& pts, size_t maxPoints) {
  bool joinedAny = true;
  while (joinedAny) {
    joinedAny = false;
    for (size_t i = 0; i < pieces.size() && !joinedAny; ++i)
      for (size_t j = i + 1; j < pieces.size() && !joinedAny; ++j) {
        // The ends of the shared edge are in both pieces but count once, so two triangles make 3 +
        // 3 - 2 = 4 points.
        if (pieces[i].size() + pieces[j].size() - 2 > maxPoints) continue;
        Piece both = joined(pieces[i], pieces[j]);
        if (both.empty() || !isConvex(pointsOf(both, pts))) continue;
        pieces[i] = std::move(both);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        // Ends both loops, as the erase has shifted the indices, and the search starts over. Each
        // join leaves one piece fewer, so this comes to an end.
        joinedAny = true;
      }
  }
  return pieces;
}

// A convex outline with too many points becomes a fan of pieces around its first point.
std::vector<std::vector<Vec2>> fanOf(const std::vector<Vec2>& pts, size_t maxPoints) {
  if (pts.size() <= maxPoints) return {pts};
  std::vector<std::vector<Vec2>> out;
  // Each piece begins at the last point of the one before, so neighbours share an edge. Ten points
  // with a limit of 8 give 0 to 7, then 0, 7, 8, 9. The condition leaves at least two points to go
  // with the first.
  for (size_t start = 1; start + 1 < pts.size(); start += maxPoints - 2) {
    std::vector<Vec2> piece{pts[0]};
    for (size_t k = start; k < pts.size() && piece.size() < maxPoints; ++k) piece.push_back(pts[k]);
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace

// Positive for a counter-clockwise outline and negative for a clockwise one; a unit square gives 2
// or -2, and an empty outline 0.
float twiceSignedArea(const std::vector<Vec2>& outline) {
  float sum = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

std::vector<std::vector<Vec2>> splitIntoConvexPieces(const std::vector<Vec2>& outline, size_t maxPoints) {
  // No polygon has fewer than three points, and a limit of 2 would make the fan's step zero.
  maxPoints = std::max<size_t>(maxPoints, 3);
  const Tolerance tol = toleranceFor(outline);
  std::vector<Vec2> pts = withoutRepeatsAndStraightCorners(outline, tol);
  if (pts.size() < 3) return {};
  const float area = twiceSignedArea(pts);
  if (std::abs(area) <= tol.area) return {};
  if (area < 0) std::reverse(pts.begin(), pts.end());
  if (isConvex(pts)) return fanOf(pts, maxPoints);
  std::vector<std::vector<Vec2>> out;
  for (const Piece& piece : joinIntoConvexPieces(triangulate(pts), pts, maxPoints)) out.push_back(pointsOf(piece, pts));
  return out;
}

}  // namespace mh
