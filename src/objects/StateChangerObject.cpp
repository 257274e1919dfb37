/*
 * Steps an object through a list of sprites or animation clips, one entry per press. start()
 * caches the renderer and the animator if the object has them, HandlePress() turns touchCount into
 * a valid index and hands it to show(), and HandleRelease() lifts the camera stop that the press
 * set. isSpriteBased alone decides which list is counted and shown.
 */
#include "objects/StateChangerObject.h"

#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void StateChangerObject::describe(Fields<StateChangerObject>& f) {
  f.field("isSpriteBased", &StateChangerObject::isSpriteBased);
  f.field("arrayOfSpritesToChangeWith", &StateChangerObject::arrayOfSpritesToChangeWith);
  f.field("arrayOfAnimatioinClips", &StateChangerObject::arrayOfAnimatioinClips);
  f.field("tappingSound", &StateChangerObject::tappingSound);
  f.state("mySpriteRenderer", &StateChangerObject::mySpriteRenderer);
  f.state("myAnimator", &StateChangerObject::myAnimator);
  f.state("touchCount", &StateChangerObject::touchCount);
  f.method("HandlePress", &StateChangerObject::HandlePress);
  f.method("HandleRelease", &StateChangerObject::HandleRelease);
}

void StateChangerObject::start() {
  if (auto* sprite = getComponent<SpriteRenderer>()) mySpriteRenderer = sprite->ref<SpriteRenderer>();
  if (auto* animator = getComponent<Animator>()) myAnimator = animator->ref<Animator>();
}

int StateChangerObject::looksInUse() const {
  return static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size() : arrayOfAnimatioinClips.size());
}

void StateChangerObject::HandlePress() {
  CameraController::stop = true;
  // The sound comes before the empty-list check, so a press is heard even when there is no look to
  // show.
  if (tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);
  const int looks = looksInUse();
  if (looks == 0) return;  // nothing to step through: the press changes nothing
  // Wrapping happens before use, not after the increment, so a count set from outside is brought
  // into range too. With three looks, three presses show 0, 1 and 2 and leave touchCount at 3; the
  // fourth resets it and shows 0.
  if (touchCount >= looks || touchCount < 0) touchCount = 0;
  show(touchCount);
  ++touchCount;
}

void StateChangerObject::show(int look) {
  const auto i = static_cast<size_t>(look);
  // The index fits the list used here because looksInUse() measured the list picked by the same
  // flag.
  if (isSpriteBased) {
    if (mySpriteRenderer) mySpriteRenderer->sprite = arrayOfSpritesToChangeWith[i];
  } else if (myAnimator && arrayOfAnimatioinClips[i]) {
    myAnimator->play(arrayOfAnimatioinClips[i]->name());
  }
}

void StateChangerObject::HandleRelease() { CameraController::stop = false; }

}  // namespace mh
