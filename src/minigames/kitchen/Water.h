#pragma once
// A place that fills what it is given (the sink under its tap): the water inside the thing put
// there (its child 0) rises to full over two seconds.
#include "minigames/kitchen/PlacedReaction.h"

namespace mh {

template <class C>
class Fields;

class Water : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "Water";
  static void describe(Fields<Water>& f);

  static constexpr float kFillSeconds = 2.0f;
  static inline const Vec3 kFull{0.8844986f, 1.131383f, 0.0f};

  void StartEffect(Transform* parentX) override;
};

}  // namespace mh
