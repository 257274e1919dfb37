#pragma once
// A box of `size` around `center`, in the object's own space.
#include "platform/physics/Collider3D.h"

namespace mh {

template <class C>
class Fields;

class BoxCollider3D : public Collider3D {
 public:
  static constexpr const char* kTypeName = "BoxCollider3D";
  static void describe(Fields<BoxCollider3D>& f);

  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  WorldBox3 worldBox() const override;
};

}  // namespace mh
