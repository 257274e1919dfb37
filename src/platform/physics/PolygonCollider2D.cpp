/*
 * Hands the physics a polygon's convex pieces, splitting the outline again only when its points
 * differ from those last split.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ColliderFields.h"
#include "platform/physics/ConvexDecomposition.h"

namespace mh {

void PolygonCollider2D::describe(Fields<PolygonCollider2D>& f) {
  describeColliderFields(f);
  f.field("points", &PolygonCollider2D::points);
}

std::vector<ColliderPiece> PolygonCollider2D::pieces() const {
  if (split_.empty() || splitFrom_ != points) {
    split_ = splitIntoConvexPieces(points, kMaxPiecePoints);
    splitFrom_ = points;
  }
  std::vector<ColliderPiece> out;
  out.reserve(split_.size());
  for (const auto& convex : split_) {
    ColliderPiece piece;
    piece.points.reserve(convex.size());
    // The offset goes onto the copies, not the remembered split, so moving the offset alone costs
    // no new split.
    for (Vec2 p : convex) piece.points.push_back(p + offset);
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace mh
