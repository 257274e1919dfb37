/*
 * Takes a carried cloth tagged "WashCloths" out of the player's hands, makes it a child of the
 * basket and lets two half-second tweens shrink and lower it together.
 */
#include "minigames/laundry/BasketCloth.h"

#include "minigames/laundry/DragCloth.h"
#include "minigames/laundry/GuideArrow.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void BasketCloth::describe(Fields<BasketCloth>&) {}

void BasketCloth::onTriggerEnter2D(Collider2D& other) {
  GameObject& cloth = other.gameObject();
  if (gameObject().name() != kBasketName || !cloth.compareTag("WashCloths")) return;
  World& w = world();
  GuideArrow::hide(w);
  if (auto* drag = cloth.getComponent<DragCloth>()) w.destroy(*drag);
  if (auto* box = cloth.getComponent<BoxCollider2D>()) w.destroy(*box);
  Transform& t = cloth.transform();
  // The new parent is also what counts the cloth as delivered: ClothWash::update reads the
  // basket's child count. It must come before setLocalPosition too, whose numbers are meant
  // relative to the basket.
  t.setParent(&transform(), true);
  if (auto* sprite = cloth.getComponent<SpriteRenderer>()) sprite->setSortingOrder(kClothOrder);
  // These two places are the basket's own numbers, rounding and all.
  t.setLocalPosition({0.1400001f, 1.14f, 0});
  w.tweens().scale(t, Vec3{0.5f, 0.5f, 0.5f}, 0.5f).setEase(Ease::Linear);
  w.tweens().localMove(t, {0.01999998f, -0.06f, 0}, 0.5f).setEase(Ease::Linear);
}

}  // namespace mh
