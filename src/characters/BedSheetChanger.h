#pragma once
// A bed sheet: a draggable thing with several patterns, of which one is shown, that settles like
// a character when let go (on a free point or a point-less area of its allowed areas, around it
// and then below it, or on the floor) but has no hands and no bar. A folded cloth dropped on it
// swaps patterns with it. Lying on the floor right below another thing that stands higher on the
// screen, it is drawn in front of that thing.
#include "characters/CharacterRelease.h"

namespace mh {

class BedSheetChanger : public CharacterRelease {
 public:
  static constexpr const char* kTypeName = "BedSheetChanger";
  static void describe(Fields<BedSheetChanger>& f);

  void start() override;
  void InteractedWith() override;

 private:
  // Its height's draw order on top of the highest order of a differently named thing standing
  // just above it, so a sheet lying at the foot of a bed covers the bed's edge.
  void ChangeMySortingOrderAccordingToWorld();
};

}  // namespace mh
