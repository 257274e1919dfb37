#pragma once
// The kitchen room's own controller: the room is laid out for 85:48 and shows no banner, and a
// control in it leads to the walking game, keeping the room as the child left it.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class KitchineScene : public Component {
 public:
  static constexpr const char* kTypeName = "KitchineScene";
  static void describe(Fields<KitchineScene>& f);

  static constexpr const char* kGameScene = "KitchenMiniGame";

  void start() override;

  // Saves the room and loads the walking game (bound to the room's game button).
  void NextScene();
};

}  // namespace mh
