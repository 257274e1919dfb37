#pragma once
// Marks the room selection's scene; it has no behaviour of its own.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class SelectionScene : public Component {
 public:
  static constexpr const char* kTypeName = "SelectionScene";
  static void describe(Fields<SelectionScene>&) {}
};

}  // namespace mh
