#pragma once
// The washing machine's opening, "MachineClothCollider": a dirty cloth that touches it while it
// is carried drops into the heap "AllCloths" at once, each on top of the one before, and shrinks
// to fit the drum.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class ClothCollider : public Component {
 public:
  static constexpr const char* kTypeName = "ClothCollider";
  static void describe(Fields<ClothCollider>& f);

  static constexpr const char* kOpeningName = "MachineClothCollider";

  // The draw order given to the last cloth taken in.
  int sortorder = 8;

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mh
