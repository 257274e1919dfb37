#pragma once
// A piece of wood (tagged "Woods"): the first time it touches the stove's fire area ("FireArea"),
// the area is set to take wood in and send it back home, shrinking, as the fire eats it.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class FireHendle : public Component {
 public:
  static constexpr const char* kTypeName = "FireHendle";
  static void describe(Fields<FireHendle>& f);

  static constexpr const char* kWoodTag = "Woods";
  static constexpr const char* kFireAreaName = "FireArea";

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mh
