#pragma once
// Demo: a timed routine that waits `delay` seconds after the first frame, then moves the object
// to `target`.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {
template <class C>
class Fields;
}

namespace mh::demo {

class WaitThenMove : public Component {
 public:
  static constexpr const char* kTypeName = "WaitThenMove";
  static void describe(Fields<WaitThenMove>& f);

  float delay = 1.0f;
  Vec3 target{0, 0, 0};
  bool resumed = false;

  void start() override;

 private:
  Routine waitAndMove();
};

}  // namespace mh::demo
