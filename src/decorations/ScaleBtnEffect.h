#pragma once
// A marker that makes a button or object pulse: it swells by a tenth and springs back, half a
// second each way, for as long as the object lives. The mini-games add it at run time.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class ScaleBtnEffect : public Component {
 public:
  static constexpr const char* kTypeName = "ScaleBtnEffect";
  static void describe(Fields<ScaleBtnEffect>& f);

  static constexpr float kGrowth = 0.1f;
  static constexpr float kSeconds = 0.5f;

  void start() override;
};

}  // namespace mh
