#pragma once
// A region where interactable objects may be dropped (a shelf, a plate, a pan): a 2D trigger
// collider with optional points that hold one object each, the sorting order that puts placed
// objects just in front of it, its placed sounds and its placed event.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace mh {

class AnimationClip;
class AudioClip;
class AudioSource;
class Collider2D;
class SpriteMeshRenderer;
class SpriteRenderer;
template <class C>
class Fields;

class PlacingObjectData : public Component {
 public:
  static constexpr const char* kTypeName = "PlacingObjectData";
  static void describe(Fields<PlacingObjectData>& f);

  using ObjectPlacedTo = Event<Transform*>;

  bool isTouchedObjectReset = false;
  bool isManualMode = false;
  Ref<SpriteRenderer> objectForReference_SP;
  Ref<SpriteMeshRenderer> objectForReference_SMI;
  int sortingOrderOfPlacingObject = 0;
  bool isAutoGet = false;
  std::vector<Ref<Transform>> arrayOfPoints;
  std::shared_ptr<const AnimationClip> clipToPlay;
  std::vector<std::shared_ptr<const AudioClip>> arrayOfObjectPlacedSounds;
  bool isLoopType = false;
  float ClipVolume = 0.5f;
  ObjectPlacedTo OnObjectPlaced;
  Ref<AudioSource> myAudioSource;
  Ref<Collider2D> myCollider2D;

  void onEnable() override;
  void start() override;

  int getSortingOrderToPlace();
  void PlayObjectPlacedEvent(Transform& pointObject);
  void StopLoopSound();

 private:
  void deriveSortingOrder();
};

}  // namespace mh
