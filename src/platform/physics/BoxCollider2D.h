/*
 * Keeps the size last built beside the public one, so a direct write to size is noticed by
 * comparison.
 */
#pragma once
// A rectangle of `size` centred on the offset.
#include "platform/physics/Collider2D.h"

namespace mh {

template <class C>
class Fields;

class BoxCollider2D : public Collider2D {
 public:
  static constexpr const char* kTypeName = "BoxCollider2D";
  static void describe(Fields<BoxCollider2D>& f);

  Vec2 size{1, 1};

  std::vector<ColliderPiece> pieces() const override;

 protected:
  bool shapeChanged() const override { return size != builtSize_; }
  void rememberShape() override { builtSize_ = size; }

 private:
  // Starts equal to size, so an untouched box reports no change.
  Vec2 builtSize_{1, 1};
};

}  // namespace mh
