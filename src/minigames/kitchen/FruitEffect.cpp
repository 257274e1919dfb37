/*
 * Plays the juicer's intake as a chain of tweens: a placed item closes the slot, its picture pops
 * up while the lid opens, then falls into the jug, and on landing fades out as the juice fades in.
 * The pop's completion starts the fall and the fall's completion starts the fades, and both
 * callbacks first check that this component still exists.
 */
#include "minigames/kitchen/FruitEffect.h"

#include "core/interaction/PlacingObjectData.h"
#include "minigames/kitchen/KitchenLooks.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

using namespace KitchenLooks;

namespace {
constexpr float kLidOpen = -90.0f;
constexpr float kLidSeconds = 0.5f;
constexpr float kLidCloseDelay = 0.5f;
constexpr float kLidEaseAmplitude = 0.25f;
constexpr float kLidEasePeriod = 0.25f;
const Vec3 kPictureTop{0.07000017f, 1.011f, 0.0f};
const Vec3 kPictureSize{0.4131194f, 0.4131194f, 0.0f};
const Vec3 kPictureInJug{0.07f, 0.37f, 0.0f};
constexpr float kPopSeconds = 0.1f;
constexpr float kDropSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void FruitEffect::describe(Fields<FruitEffect>&) {}

void FruitEffect::StartEffect(Transform* parentX) {
  // Closed before anything is animated, so a second item cannot restart the chain halfway;
  // JuiceAnim::backHome opens the slot again after the pour.
  if (PlacingObjectData* slot = getComponent<PlacingObjectData>()) slot->setEnabled(false);
  GameObject* item = childOf(parentX, 0);
  if (item) Log::info(item->name());
  GameObject* picture = world().find(kPictureName);
  if (item && picture) showPictureOf(*item, *picture);
  TweenManager& tweens = world().tweens();
  if (GameObject* lid = world().find(kLidName))
    tweens.rotate(lid->transform(), {0, 0, kLidOpen}, kLidSeconds, RotateMode::Shortest)
        .setEase(Ease::OutElastic, kLidEaseAmplitude, kLidEasePeriod);
  // Without the picture the chain ends here: the drop and the juice start from the pop's callback.
  if (!picture) return;
  // A finished run leaves the fruit faded out, so it is made opaque again, and scale 0 lets the
  // pop grow from nothing.
  setWhite(picture->getComponent<Renderer>(), 1.0f);
  picture->transform().setLocalPosition(kPictureTop);
  picture->transform().setLocalScale(Vec3{0.0f});
  tweens.scale(picture->transform(), kPictureSize, kPopSeconds)
      .setEase(Ease::Linear)
      .onComplete([self = ref<FruitEffect>(), shown = picture->ref()] {
        if (self && shown) self->dropIntoTheJug(*shown);
      });
}

void FruitEffect::showPictureOf(const GameObject& item, GameObject& picture) {
  // Anything else keeps the picture of the fruit before it.
  const char* path = item.name() == kFoodName ? kFoodPicture : item.name() == kVegetableName ? kVegetablePicture : nullptr;
  SpriteRenderer* shown = picture.getComponent<SpriteRenderer>();
  if (!path || !shown) return;
  std::string error;
  // A failed load is only logged: the old sprite stays and the animation goes on.
  if (auto sprite = Sprite::load(path, error)) shown->sprite = std::move(sprite);
  else Log::warn(error);
}

void FruitEffect::dropIntoTheJug(GameObject& picture) {
  TweenManager& tweens = world().tweens();
  // The delay keeps the two lid tweens apart: opening runs from 0 to 0.5 s, this one is requested
  // at 0.1 s when the pop ends and starts at 0.6 s, after the fruit has landed at 0.3 s.
  if (GameObject* lid = world().find(kLidName))
    tweens.rotate(lid->transform(), {0, 0, 0}, kLidSeconds, RotateMode::Shortest)
        .setDelay(kLidCloseDelay)
        .setEase(Ease::OutBounce, kLidEaseAmplitude, kLidEasePeriod);
  tweens.localMove(picture.transform(), kPictureInJug, kDropSeconds).setEase(Ease::Linear).onComplete([self = ref<FruitEffect>()] {
    if (self) self->turnIntoJuice();
  });
}

void FruitEffect::turnIntoJuice() {
  // The pictures are found by index among the parent's children, so reordering the jug's children
  // would fade the wrong ones.
  const Transform* jug = transform().parent();
  if (!jug) return;
  TweenManager& tweens = world().tweens();
  if (Renderer* fruit = childPicture(&jug->gameObject(), kFruitChild))
    tweens.color(*fruit, Color{1, 1, 1, 0}, kFadeSeconds).setEase(Ease::Linear);
  if (Renderer* juice = childPicture(&jug->gameObject(), kJuiceChild))
    tweens.color(*juice, Color{1, 1, 1, 1}, kFadeSeconds).setEase(Ease::Linear);
}

}  // namespace mh
