#pragma once
// The glass, as the place the juice jug is put on: the jug tips over beside it and pours, the
// glass fills with juice, and the jug goes home, empty, its fruit slot open again. Every frame
// the glass takes the jug only when it is not full and the jug holds juice.
#include "minigames/kitchen/PlacedReaction.h"

namespace mh {

template <class C>
class Fields;

class JuiceAnim : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "JuiceAnim";
  static void describe(Fields<JuiceAnim>& f);

  static constexpr const char* kJugJuiceName = "Juice";
  static constexpr const char* kSlotName = "FruitCatch";
  static constexpr const char* kStreamName = "TeaP";
  static constexpr int kGlassJuiceChild = 1;
  static constexpr int kJugJuiceChild = 6;
  static inline const Color kJuiceColour{0.5725f, 1.0f, 0.0f, 1.0f};
  static constexpr float kFillSeconds = 0.5f;

  Ref<GameObject> Jug;
  Ref<GameObject> Glass;

  void update() override;
  void StartEffect(Transform* parentX) override;

 private:
  void pourIntoTheGlass();
  void backHome();
};

}  // namespace mh
