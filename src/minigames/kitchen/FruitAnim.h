#pragma once
// A fruit or vegetable for the juicer (tagged "JuiceAnims"): the first time it touches the
// juicer's fruit slot (tagged "Fruit"), the slot is set to send whatever is dropped into it back
// home, shrinking, since the juicer shows its own picture of the fruit going in.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class FruitAnim : public Component {
 public:
  static constexpr const char* kTypeName = "FruitAnim";
  static void describe(Fields<FruitAnim>& f);

  static constexpr const char* kFruitTag = "JuiceAnims";
  static constexpr const char* kSlotTag = "Fruit";

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mh
