#pragma once
// A dust spot (tag "Dust", a sprite, a 3D trigger box and a 3D rigid body) that fades while the
// object named "Cleaner" is rubbed over it: once per physics step the spot remembers where the
// cleaner is, and on a later step that finds it moved the spot loses a twentieth of its
// opacity. A cleaner held still wipes nothing. Once clear, the spot gives up its box, its body
// and this component, and stays clear for the visit.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class CleaningDust : public Component {
 public:
  static constexpr const char* kTypeName = "CleaningDust";
  static void describe(Fields<CleaningDust>& f);

  static constexpr const char* kSpotTag = "Dust";
  static constexpr const char* kCleanerName = "Cleaner";
  static constexpr float kWipe = 0.05f;

  // The cleaner's position at the last remembered step.
  Vec3 myPos{0, 0, 0};
  // 1 while myPos holds a remembered position.
  int flag1 = 0;
  // 1 once the spot has been wiped for the remembered position.
  int flag2 = 0;
  int flagb = 0;
  Ref<GameObject> Cleaner;

  void onTriggerStay3D(Collider3D& other) override;

 private:
  void wipe();
  void finish();
};

}  // namespace mh
