#pragma once
// Demo: each press on the object's collider moves it by `step`.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {
template <class C>
class Fields;
}

namespace mh::demo {

class PressMover : public Component {
 public:
  static constexpr const char* kTypeName = "PressMover";
  static void describe(Fields<PressMover>& f);

  Vec3 step{0.5f, 0, 0};
  int presses = 0;
  int clicks = 0;

  void onPointerDown() override;
  void onPointerClick() override { ++clicks; }
};

}  // namespace mh::demo
