/*
 * Finishes a bedroom match by giving the hole the finished shape's sprite and making the dragged
 * piece transparent, so the hole carries the picture from then on.
 */
#include "minigames/bedroom_office/MiniGameBedroomDrag.h"

#include "minigames/common/TaskCelebration.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void MiniGameBedroomDrag::describe(Fields<MiniGameBedroomDrag>& f) {
  describeShared(f);
  f.state("Pos", &MiniGameBedroomDrag::Pos);
}

void MiniGameBedroomDrag::finishMatch(GameObject& piece, GameObject& target) {
  const int n = numberInFamily();
  if (auto* hole = target.getComponent<SpriteRenderer>()) {
    std::string error;
    // If the load fails, the hole keeps its old sprite, but the piece still vanishes and counts as
    // matched.
    if (auto finished = Sprite::load(TaskCelebration::nameOf(kFinishedShapes, n), error))
      hole->sprite = std::move(finished);
    else
      Log::error(error);
  }
  // Only made transparent, not destroyed: the piece must still become a child of "ItemsPick",
  // whose count ends the game.
  if (Renderer* picture = piece.getComponent<Renderer>()) picture->setColor(Color{1, 1, 1, 0});
  world().tweens().punchScale(target.transform(), Vec3{kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato,
                              kPunchElasticity);
}

}  // namespace mh
