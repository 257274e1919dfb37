#pragma once
// On the front of a cloth basket, "ClothBaskitFront": the cloth "Cloth1" that touches it stays
// with the basket for good (it can no longer be picked up). Anything else passes.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class WashRollCollision : public Component {
 public:
  static constexpr const char* kTypeName = "WashRollCollision";
  static void describe(Fields<WashRollCollision>& f);

  static constexpr const char* kFrontName = "ClothBaskitFront";
  static constexpr const char* kClothName = "Cloth1";

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mh
