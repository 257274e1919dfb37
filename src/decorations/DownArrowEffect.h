#pragma once
// A hint arrow that bobs down and up over the thing to touch next: 0.2 units down and back,
// half a second each way, for as long as the object lives. The mini-games add it at run time.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class DownArrowEffect : public Component {
 public:
  static constexpr const char* kTypeName = "DownArrowEffect";
  static void describe(Fields<DownArrowEffect>& f);

  static constexpr float kDrop = 0.2f;
  static constexpr float kSeconds = 0.5f;

  void start() override;
};

}  // namespace mh
