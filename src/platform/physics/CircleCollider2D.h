#pragma once
// A circle of `radius` around the offset; under a non-uniform scale the larger axis scale sizes it.
#include "platform/physics/Collider2D.h"

namespace mh {

template <class C>
class Fields;

class CircleCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "CircleCollider2D";
  static void describe(Fields<CircleCollider2D>& f);

  float radius = 0.5f;

  std::vector<ColliderPiece> pieces() const override;

 protected:
  bool shapeChanged() const override { return radius != builtRadius_; }
  void rememberShape() override { builtRadius_ = radius; }

 private:
  float builtRadius_ = 0.5f;
};

}  // namespace mh
