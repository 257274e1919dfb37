#pragma once
// The scene fields every 2D collider shares, declared once for each concrete collider type.
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

template <class C>
void describeColliderFields(Fields<C>& f) {
  f.field("offset", static_cast<Vec2 C::*>(&Collider2D::offset));
  f.field("isTrigger", static_cast<bool C::*>(&Collider2D::isTrigger));
}

}  // namespace mh
