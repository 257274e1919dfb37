#pragma once
// A posable character: a skeletal body, outfits of which one is worn, and two hands that hold
// small things. It is an interactable whose release behaviour is its own: it sits, stands or
// lies on a point of the furniture, stands on the floor sorted among the characters near it by
// height, or goes back where it came from (into the bar, or to where the drag began).
#include <vector>

#include "characters/CharacterRelease.h"

namespace mh {

class CharacterManager : public CharacterRelease {
 public:
  static constexpr const char* kTypeName = "CharacterManager";
  static void describe(Fields<CharacterManager>& f);

  bool AutoGetParts = false;
  // [0] the left hand holder, [1] the right one.
  std::vector<Ref<Transform>> arrayOfHands{2};
  std::vector<Ref<PlacingObjectData>> arrayOfBodyParts;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void InteractedWith() override;

  // The two hand holders: those in arrayOfHands, or, before they are found, the first children
  // of "LeftArm_3" and "RightArm_3".
  std::vector<Transform*> handHolders();
  // Put down from the hand without a place to go to (the room is being left mid-drag): as a
  // release that nothing takes, back into a free point of the bar when the drag began there,
  // else back where the drag began, settled there again.
  void PutBackFromHand();

 protected:
  Transform* handHolder(size_t slot) const override;

 private:
  // These take the place of the interactable's operations of the same names.
  void DetectNearestGround(bool onGround);
  void ChangeMySortingOrderAccordingToWorld();
  void ResetMyCharacter();

  std::vector<Transform*> handHoldersByName();
  // Picked up, it takes what its hands hold along, even a thing still gliding into a hand.
  void keepHeldThingsInHand();
  void showHands();
  bool backIntoBar();

  bool stopRecursion = false;
};

}  // namespace mh
