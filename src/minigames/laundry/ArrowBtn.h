#pragma once
// Shows where a carried thing belongs: while it is pressed the washroom's guide arrow points at
// its placing point, and when the finger lifts over it the arrow goes out of sight. Taken off
// the thing once it has been put there.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class ArrowBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ArrowBtn";
  static void describe(Fields<ArrowBtn>& f);

  // Where the arrow points while the thing is held, and where it goes to be out of the picture.
  static constexpr float kPlaceX = 5.35f, kPlaceY = -0.96f;
  static constexpr float kAwayX = 100.0f, kAwayY = 100.0f;

  void update() override;
};

}  // namespace mh
