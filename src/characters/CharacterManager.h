#pragma once
// A posable character: a skeletal body, outfits of which one is worn, and two hands that hold
// small things. It is an interactable whose release behaviour is its own: it sits, stands or
// lies on a point of the furniture, stands on the floor sorted among the characters near it by
// height, or goes back where it came from (into the bar, or to where the drag began).
#include <string_view>
#include <vector>

#include "core/interaction/Interactable.h"

namespace mh {

class SpriteMeshRenderer;

class CharacterManager : public Interactable {
 public:
  static constexpr const char* kTypeName = "CharacterManager";
  static void describe(Fields<CharacterManager>& f);

  std::vector<Ref<GameObject>> arrayOfDress;
  int currentDressNumber = 0;
  bool AutoGetParts = false;
  // [0] the left hand holder, [1] the right one.
  std::vector<Ref<Transform>> arrayOfHands{2};
  std::vector<Ref<PlacingObjectData>> arrayOfBodyParts;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void InteractedWith() override;

  // The index of the last outfit that is worn, kept in currentDressNumber.
  void GetActiveDressNumber();
  // Takes every outfit off and puts outfit `index` on; an index outside the list changes nothing.
  void ChangeMyDressTo(int index);
  // Animation events: the arm in front of the body (1) or behind it (anything else). One hand
  // event is taken until ResetMyAnimatorEventValues.
  void ChangeLeftHandSorting(int orderNumber);
  void ChangeRightHandSorting(int orderNumber);
  void ResetMyAnimatorEventValues();

  // The two hand holders: those in arrayOfHands, or, before they are found, the first children
  // of "LeftArm_3" and "RightArm_3".
  std::vector<Transform*> handHolders();

 private:
  // These take the place of the interactable's operations of the same names.
  void DetectNearestGround(bool onGround);
  void ChangeMySortingOrderAccordingToWorld();
  void ResetMyCharacter();

  std::vector<Transform*> handHoldersByName();
  // Picked up, it takes what its hands hold along, even a thing still gliding into a hand.
  void keepHeldThingsInHand();
  void showHands();
  // Settling into an area or one of its points: its child, at the start scale, sorted just in
  // front of the area.
  void settleInto(PlacingObjectData& area, Transform& parent);
  // Takes a free point of `area` (entry `index` of the allowed areas): placed sound, settle,
  // glide, the area's clip. False when every point is taken.
  bool takePointOf(PlacingObjectData& area, int index);
  bool backIntoBar();
  void changeHandSorting(std::string_view armName, size_t hand, int orderNumber);
  // Lowest and highest order of the body: every renderer but the drawn arms and what the hands
  // hold.
  std::pair<int, int> bodySortingRange();
  SpriteMeshRenderer* drawnArm(std::string_view armName) const;

  bool stopRecursion = false;
  bool stopAnimationEvent = false;
};

}  // namespace mh
