#pragma once
// The bedroom's own controller: as the room opens it lays the view out at the game's shape and
// keeps the banner away; a control in the room lights the fire, which burns for three seconds
// from each lighting; another leads to the bedroom's shape game.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class Bedroom : public Component {
 public:
  static constexpr const char* kTypeName = "Bedroom";
  static void describe(Fields<Bedroom>& f);

  static constexpr float kBurnTime = 3.0f;

  void start() override;

  // Starts every flame of "FireComplex" that is not burning, and puts them all out three seconds
  // later; a second lighting does not keep the fire going longer.
  void FireOn();
  void FireOff();
  // To the shape game, at once; the room is saved first, so the child finds it as left.
  void Next();
};

}  // namespace mh
