#pragma once
// Three frogs by the pond that take turns: "Frog" shows and plays, then gives way to "Frog2",
// then to "Frog3", and the round begins again. The frogs are scene objects found by name, each
// with a sprite and an animator; "Frog3" is left showing, so its own clip decides how it goes.
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace mh {

template <class C>
class Fields;

class FrontAnim : public Component {
 public:
  static constexpr const char* kTypeName = "FrontAnim";
  static void describe(Fields<FrontAnim>& f);

  void start() override;

 private:
  Routine takeTurns();
  // The frog's animation from its first state, its sprite opaque white.
  void show(std::string_view frog);
  // Its sprite fully transparent; the animator is left running.
  void hide(std::string_view frog);
};

}  // namespace mh
