#pragma once
// The cup, as the place the teapot is put on: the teapot tips over beside it and pours tea (the
// stream is the teapot's child 0), then goes back to its own place. Neither the teapot nor the
// cup holding it can be picked up while it pours.
#include "minigames/kitchen/PlacedReaction.h"

namespace mh {

class Interactable;
template <class C>
class Fields;

class TeaAnim : public PlacedReaction {
 public:
  static constexpr const char* kTypeName = "TeaAnim";
  static void describe(Fields<TeaAnim>& f);

  Ref<GameObject> Jug;

  void StartEffect(Transform* parentX) override;

 private:
  // The thing two levels above the teapot (its point's region), which holds it while it pours.
  Interactable* holderOf(const GameObject& teapot) const;
};

}  // namespace mh
