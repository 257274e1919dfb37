#pragma once
// What a character and a bed sheet have in common: the way they settle when let go (a free point
// or a point-less area among their allowed areas around them, then straight below them, with the
// ground remembered along the way), their looks of which one is shown (a character's outfits, a
// sheet's patterns), and the animation events that put the drawn arms in front of or behind the
// body. What each does with ground, and when nothing takes it, is its own.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/interaction/Interactable.h"

namespace mh {

class SpriteMeshRenderer;

class CharacterRelease : public Interactable {
 public:
  // The looks; at most one is meant to be shown.
  std::vector<Ref<GameObject>> arrayOfDress;
  int currentDressNumber = 0;

  // The index of the last look that is shown, kept in currentDressNumber; none shown leaves it.
  void GetActiveDressNumber();
  // Hides every look and shows look `index`; an index outside the list changes nothing.
  // currentDressNumber is not touched.
  void ChangeMyDressTo(int index);
  // The index of the last look that is shown; none when none is.
  std::optional<int> shownLook() const;
  // Shows look `index` and keeps it in currentDressNumber, quietly: a room coming back shows the
  // look it was left with, without the sound or sparkle of the change that made it.
  void ShowLook(int index);
  // Animation events: the arm in front of the body (1) or behind it (anything else). One hand
  // event is taken until ResetMyAnimatorEventValues.
  void ChangeLeftHandSorting(int orderNumber);
  void ChangeRightHandSorting(int orderNumber);
  void ResetMyAnimatorEventValues();

 protected:
  // The shared fields and methods, for the describe of each kind. The member types are named so
  // that pointers to this base's members convert to the kind's.
  template <class C>
  static void describeShared(Fields<C>& f) {
    f.template field<std::vector<Ref<GameObject>>>("arrayOfDress", &C::arrayOfDress);
    f.template state<int>("currentDressNumber", &C::currentDressNumber);
    f.template state<bool>("stopAnimationEvent", &C::stopAnimationEvent);
    f.method("GetActiveDressNumber", &C::GetActiveDressNumber);
    f.method("ChangeMyDressTo", &C::ChangeMyDressTo);
    f.method("ChangeLeftHandSorting", &C::ChangeLeftHandSorting);
    f.method("ChangeRightHandSorting", &C::ChangeRightHandSorting);
    f.method("ResetMyAnimatorEventValues", &C::ResetMyAnimatorEventValues);
  }

  // The walk over every collider within 0.15 of the object: true when an allowed area took it.
  // `groundMet` says whether a "Ground" collider without an area was among them.
  bool settleAround(bool& groundMet);
  // The walk over everything straight below, nearest first; the same answers.
  bool settleBelow(bool& groundMet);
  // The holder of hand `slot` (0 left, 1 right), or none for a thing without hands. What it holds
  // is no part of the body when the arms are sorted, and stays just in front of its arm.
  virtual Transform* handHolder(size_t slot) const;

  bool stopAnimationEvent = false;

 private:
  // Entry after entry of the allowed areas that are this collider: true when one took the object.
  // A point-less area found below has the object fall onto the collider's height.
  bool settleIn(Collider2D& collider, PlacingObjectData& area, std::string_view logLine, bool fallOntoIt);
  // Settling into an area or one of its points: its child, at the start scale, sorted just in
  // front of the area.
  void settleInto(PlacingObjectData& area, Transform& parent);
  // Takes a free point of `area` (entry `index` of the allowed areas): placed sound, settle,
  // glide, the area's clip. False when every point is taken.
  bool takePointOf(PlacingObjectData& area, int index);
  void changeHandSorting(std::string_view armName, size_t hand, int orderNumber);
  // Lowest and highest order of the body: every renderer but the drawn arms and what the hands
  // hold.
  std::pair<int, int> bodySortingRange();
  SpriteMeshRenderer* drawnArm(std::string_view armName) const;
};

}  // namespace mh
