#pragma once
// Splitting a simple polygon outline into convex pieces small enough for the physics engine.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace mh {

inline constexpr std::size_t kMaxPiecePoints = 8;

// Convex pieces (counter-clockwise, at most maxPoints points each) that together cover the
// outline. The outline may wind either way and be concave; repeated and collinear points are
// dropped. A degenerate outline (fewer than three distinct corners, no area) gives no pieces.
std::vector<std::vector<Vec2>> splitIntoConvexPieces(const std::vector<Vec2>& outline, std::size_t maxPoints);

// Twice the signed area: positive for a counter-clockwise outline.
float twiceSignedArea(const std::vector<Vec2>& outline);

}  // namespace mh
