#pragma once
// A hint arrow that swings sideways toward what to touch next: 2 units to the right and back,
// half a second each way, for as long as the object lives. The mini-games add it at run time.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class LeftArrowEffect : public Component {
 public:
  static constexpr const char* kTypeName = "LeftArrowEffect";
  static void describe(Fields<LeftArrowEffect>& f);

  static constexpr float kReach = 2.0f;
  static constexpr float kSeconds = 0.5f;

  void start() override;
};

}  // namespace mh
