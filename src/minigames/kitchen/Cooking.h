#pragma once
// The frying pan: meat put on it sizzles and browns (its cooked overlay, child 0, fades in step
// by step); a meat slice browns ten times faster and quietly. Cooking goes on from how brown the
// food already is, and stops when the food leaves the pan, so a half-cooked piece finishes from
// where it stopped next time.
#include "minigames/kitchen/PlacedReaction.h"
#include "platform/time/Routine.h"

namespace mh {

class Renderer;
template <class C>
class Fields;

class Cooking : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "Cooking";
  static void describe(Fields<Cooking>& f);

  static constexpr const char* kMeatTag = "Meat";
  static constexpr const char* kSliceTag = "MeatSlice";
  static constexpr const char* kFrySoundName = "FrySound";
  static constexpr float kFirstWait = 0.1f;
  static constexpr float kStepWait = 0.01f;
  static constexpr float kMeatStep = 0.005f;
  static constexpr float kSliceStep = 0.05f;

  void StartEffect(Transform* parentX) override;

 private:
  Routine cook(Ref<Transform> point);
  // Still cooking: on the point and its overlay not yet fully brown.
  static bool cooking(const Ref<Transform>& point, const Ref<GameObject>& food);
  void fry(bool on);
  // Raw meat still on one of the pan's points: the sizzle goes on for it.
  bool meatStillCooking() const;
};

}  // namespace mh
