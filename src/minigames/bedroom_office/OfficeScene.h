#pragma once
// The office's own controller: as the room opens it lays the view out at the game's shape and
// keeps the banner away; a control in the room leads to the office's button game.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class OfficeScene : public Component {
 public:
  static constexpr const char* kTypeName = "OfficeScene";
  static void describe(Fields<OfficeScene>& f);

  void start() override;

  // To the button game, at once; the room is saved first, so the child finds it as left.
  void NextScene();
};

}  // namespace mh
