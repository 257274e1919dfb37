#pragma once
// An object the player can pick up and drop: it remembers where it started, knows the placing
// areas it may go into, and decides where it settles when let go (the nearest free point of an
// area around it, an area straight below, the ground, or back to its start). It also keeps the
// draw order right: its sprites shift as a block to sort just above the area it sits in, or by
// its height when it stands on the floor.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace mh {

class AnimationClip;
class AudioClip;
class AudioSource;
class Collider2D;
class PlacingObjectData;
template <class C>
class Fields;

class Interactable : public Component {
 public:
  static constexpr const char* kTypeName = "Interactable";
  static void describe(Fields<Interactable>& f);

  using OnTocuhStart = Event<>;
  using OnTocuhEnded = Event<>;

  // Scene data.
  std::vector<Ref<Collider2D>> arrayOfAreasToCollideWith;
  bool isAllowToDrag = true;
  bool isCheckDownwards = true;
  bool isAllowToChangeAnimation = true;
  std::shared_ptr<const AnimationClip> animationToTrigger;
  std::shared_ptr<const AudioClip> tappingSound;
  std::vector<std::shared_ptr<const AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;

  // Run time.
  Ref<AudioSource> myAudioSource;
  Vec3 originalScale{1, 1, 1};
  Vec3 originalPosition{0, 0, 0};
  Quat originalRotation = kIdentityRotation;
  Ref<Transform> initParent;
  int initSortingOrder = 0;
  Ref<GameObject> lastInteractedWithObject;
  float boundsArea = 0.25f;
  OnTocuhStart OnTouchDown;
  OnTocuhEnded OnTouchEnded;

  void awake() override;
  void start() override;

  // The release behaviour; attachers, cloths, characters and bed sheets replace it.
  virtual void InteractedWith();

  int FindNearestAvailableChildPointInArea(int Index);
  void PlayARandomPlaceOrItemSound(const std::vector<std::shared_ptr<const AudioClip>>& PODSounds, bool isLoop,
                                   AudioSource* mySource);
  void DetectNearestGround(bool onGround);
  void ResetMe();
  void StartAction();
  void EndAction();
  void ChangeMySortingOrderAccordingToWorld();
  int GetLowesetSortingOrder();
  int GetHighestSortingOrder();
  void ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer);
  void PlayLoopSound();
  void StopLoopSound();

  // Draw order for a height: one step per hundredth of a world unit below the top of the scene.
  static int depthOrderFor(float worldY);

 protected:
  // Lowest and highest sorting order over the renderers on and below the object.
  std::pair<int, int> sortingOrderRange();
  PlacingObjectData* placingAreaOf(Collider2D& collider) const;
  int areaIndexOf(const Collider2D& collider, int after) const;
  // Placing on a point: placed sound, the point as parent, the start scale and rotation, sorting
  // just above the area, and a glide onto the point; on arrival the area's placed event, then
  // `arrived`.
  void placeOnPoint(PlacingObjectData& area, Transform& point, std::function<void()> arrived = {});
  void settleInPointlessArea(PlacingObjectData& area);
  void playOwnState(const AnimationClip& clip);
};

}  // namespace mh
