#pragma once
// The clean-clothes basket, "Basket": a washed cloth that touches it while it is carried drops
// in from just above its rim, small enough to fit, behind the basket's front.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class BasketCloth : public Component {
 public:
  static constexpr const char* kTypeName = "BasketCloth";
  static void describe(Fields<BasketCloth>& f);

  static constexpr const char* kBasketName = "Basket";
  static constexpr int kClothOrder = 6;

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mh
