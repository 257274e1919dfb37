/*
 * Keeps the data of a drop area ready for whoever places objects on it. Enabling gathers the
 * points and works out the sorting order, then start turns the collider into a trigger and, for
 * looping areas, adds the sound source that StopLoopSound later silences. Placing code asks for
 * the order through getSortingOrderToPlace and reports a placement through PlayObjectPlacedEvent.
 */
#include "core/interaction/PlacingObjectData.h"

#include "core/audio/OwnLoopSource.h"

#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SpriteMeshRenderer.h"

namespace mh {

void PlacingObjectData::describe(Fields<PlacingObjectData>& f) {
  f.field("isTouchedObjectReset", &PlacingObjectData::isTouchedObjectReset);
  f.field("isManualMode", &PlacingObjectData::isManualMode);
  f.field("objectForReference_SP", &PlacingObjectData::objectForReference_SP);
  f.field("objectForReference_SMI", &PlacingObjectData::objectForReference_SMI);
  f.field("sortingOrderOfPlacingObject", &PlacingObjectData::sortingOrderOfPlacingObject);
  f.field("isAutoGet", &PlacingObjectData::isAutoGet);
  f.field("arrayOfPoints", &PlacingObjectData::arrayOfPoints);
  f.field("clipToPlay", &PlacingObjectData::clipToPlay);
  f.field("arrayOfObjectPlacedSounds", &PlacingObjectData::arrayOfObjectPlacedSounds);
  f.field("isLoopType", &PlacingObjectData::isLoopType);
  f.field("ClipVolume", &PlacingObjectData::ClipVolume);
  f.state("myAudioSource", &PlacingObjectData::myAudioSource);
  f.state("myCollider2D", &PlacingObjectData::myCollider2D);
  f.method("StopLoopSound", &PlacingObjectData::StopLoopSound);
}

void PlacingObjectData::onEnable() {
  if (isAutoGet) {
    // Cleared first, so enabling the area again does not list the same children twice; points set
    // in the scene are dropped too.
    arrayOfPoints.clear();
    for (Transform* child : transform().children()) arrayOfPoints.push_back(child->gameObject().transformRef());
  }
  if (!isManualMode) deriveSortingOrder();
}

// With neither reference set the stored order stays as it was. With a sprite at 4 and a sprite
// mesh at 9, the first line gives 5 and the second overwrites it with 10.
void PlacingObjectData::deriveSortingOrder() {
  // The sprite-mesh reference wins when both are set.
  if (objectForReference_SP) sortingOrderOfPlacingObject = objectForReference_SP->sortingOrder() + 1;
  if (objectForReference_SMI) sortingOrderOfPlacingObject = objectForReference_SMI->sortingOrder() + 1;
}

void PlacingObjectData::start() {
  if (Collider2D* collider = getComponent<Collider2D>()) {
    collider->isTrigger = true;
    myCollider2D = collider->ref<Collider2D>();
  }
  if (isLoopType) myAudioSource = addOwnLoopSource(gameObject(), ClipVolume);
}

int PlacingObjectData::getSortingOrderToPlace() {
  // Derived afresh on each call, because the reference may have changed its order since the area
  // was enabled.
  if (!isManualMode) deriveSortingOrder();
  return sortingOrderOfPlacingObject;
}

void PlacingObjectData::PlayObjectPlacedEvent(Transform& pointObject) { OnObjectPlaced.raise(&pointObject); }

void PlacingObjectData::StopLoopSound() {
  // The source exists only for a looping area that has started; otherwise there is nothing to
  // stop.
  if (!myAudioSource) return;
  myAudioSource->stop();
  myAudioSource->clip.reset();
}

}  // namespace mh
