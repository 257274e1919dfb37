#include "minigames/kitchen/Cooking.h"

#include <algorithm>

#include "core/interaction/PlacingObjectData.h"
#include "minigames/kitchen/KitchenLooks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

using namespace KitchenLooks;

void Cooking::describe(Fields<Cooking>&) {}

void Cooking::StartEffect(Transform* parentX) {
  Log::info(parentX->gameObject().name());
  startRoutine(cook(parentX->gameObject().transformRef()));
}

Routine Cooking::cook(Ref<Transform> point) {
  co_await wait(kFirstWait);
  if (!point) co_return;
  float step = kMeatStep;
  GameObject* food = taggedChild(point.get(), 0, kMeatTag);
  if (!food) {
    food = taggedChild(point.get(), 1, kSliceTag);
    step = kSliceStep;
  }
  if (!food) co_return;
  const Ref<GameObject> piece = food->ref();
  const bool meat = step == kMeatStep;
  if (meat) fry(true);
  // Every step waits at least a frame, so meat takes about two hundred steps from raw.
  while (cooking(point, piece)) {
    Renderer* overlay = childPicture(piece.get(), 0);
    // Held at 1 so the colour stays a colour: the last step may pass it by a rounding error.
    setWhite(overlay, std::min(1.0f, alphaOf(overlay) + step));
    co_await wait(kStepWait);
  }
  if (meat) fry(false);
}

bool Cooking::cooking(const Ref<Transform>& point, const Ref<GameObject>& food) {
  // Taken off the pan, food stops cooking (and stops sizzling) rather than browning in the hand.
  if (!point || !food || food->transform().parent() != point.get()) return false;
  const Renderer* overlay = childPicture(food.get(), 0);
  return overlay && alphaOf(overlay) < 1.0f;
}

void Cooking::fry(bool on) {
  GameObject* sound = world().find(kFrySoundName);
  AudioSource* source = sound ? sound->getComponent<AudioSource>() : nullptr;
  if (!source) return;
  if (on) source->play();
  else if (!meatStillCooking()) source->stop();
}

bool Cooking::meatStillCooking() const {
  const PlacingObjectData* pan = getComponent<PlacingObjectData>();
  if (!pan) return false;
  for (const Ref<Transform>& point : pan->arrayOfPoints)
    if (GameObject* meat = taggedChild(point.get(), 0, kMeatTag); meat && alphaOf(childPicture(meat, 0)) < 1.0f)
      return true;
  return false;
}

}  // namespace mh
