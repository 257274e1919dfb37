#pragma once
// A polygon through `points` (in order, either winding, convex or not), moved by the offset.
// Concave outlines are split into convex pieces for the physics.
#include "platform/physics/Collider2D.h"

namespace mh {

template <class C>
class Fields;

class PolygonCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "PolygonCollider2D";
  static void describe(Fields<PolygonCollider2D>& f);

  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  std::vector<ColliderPiece> pieces() const override;

 protected:
  bool shapeChanged() const override { return points != builtPoints_; }
  void rememberShape() override { builtPoints_ = points; }

 private:
  std::vector<Vec2> builtPoints_;
  // The split is remembered for the outline it was made from.
  mutable std::vector<Vec2> splitFrom_;
  mutable std::vector<std::vector<Vec2>> split_;
};

}  // namespace mh
