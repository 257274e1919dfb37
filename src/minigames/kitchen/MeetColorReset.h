#pragma once
// A cold spot (the fridge's freezer): meat or a meat slice put there is raw again at once, and
// the glass "Glass1" put there is emptied.
#include "minigames/kitchen/PlacedReaction.h"

namespace mh {

template <class C>
class Fields;

class MeetColorReset : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "MeetColorReset";
  static void describe(Fields<MeetColorReset>& f);

  static constexpr const char* kGlassName = "Glass1";

  void StartEffect(Transform* parentX) override;
};

}  // namespace mh
