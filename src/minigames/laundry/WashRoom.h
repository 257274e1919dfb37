#pragma once
// The washroom's controller, on the scene object "WashroomScene": sets the scene's camera shape
// and hides the banner when the room opens, points the room's guide arrow, and leads on to the
// laundry game.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class WashRoom : public Component {
 public:
  static constexpr const char* kTypeName = "WashRoom";
  static void describe(Fields<WashRoom>& f);

  static constexpr const char* kObjectName = "WashroomScene";
  static constexpr const char* kLaundrySceneName = "ClothWash";

  void start() override;

  // Points the guide arrow "Arrow" at (pX, pY).
  void downArrow(float pX, float pY);
  // Leads on to the laundry game at once; the control that calls it is wired in the scene.
  void NextScene();
};

}  // namespace mh
