#include "minigames/laundry/GuideArrow.h"

#include "decorations/DownArrowEffect.h"
#include "decorations/LeftArrowEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

void setAlpha(GameObject& arrow, float alpha) {
  if (auto* sprite = arrow.getComponent<SpriteRenderer>()) sprite->setColor({1, 1, 1, alpha});
}

template <class Effect>
void removeEffect(World& world, GameObject& arrow) {
  if (Effect* effect = arrow.getComponent<Effect>()) world.destroy(*effect);
}

}  // namespace

void GuideArrow::pointAt(World& world, Vec2 point) {
  GameObject* arrow = world.find(kObjectName);
  if (!arrow) return;
  setAlpha(*arrow, 0);
  // The old bob belongs to the transform and would fight the new one. It is killed rather than
  // left paused: a paused endless bob is never used again, and one more for every hint would
  // pile up over a long game.
  world.tweens().kill(arrow->transform());
  removeEffect<DownArrowEffect>(world, *arrow);
  removeEffect<LeftArrowEffect>(world, *arrow);
  arrow->transform().setPosition({point.x, point.y, 0});
  arrow->addComponent<DownArrowEffect>();
  setAlpha(*arrow, 1);
}

void GuideArrow::hide(World& world) {
  if (GameObject* arrow = world.find(kObjectName)) setAlpha(*arrow, 0);
}

}  // namespace mh
