#pragma once
// Demo: counts what enters, stays in and leaves the object's trigger.
#include "platform/scene/Component.h"

namespace mh {
template <class C>
class Fields;
}

namespace mh::demo {

class TriggerCounter : public Component {
 public:
  static constexpr const char* kTypeName = "TriggerCounter";
  static void describe(Fields<TriggerCounter>& f);

  int enters = 0;
  int stays = 0;
  int exits = 0;

  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D&) override { ++stays; }
  void onTriggerExit2D(Collider2D& other) override;
};

}  // namespace mh::demo
