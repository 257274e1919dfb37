#include "minigames/laundry/ClothCollider.h"

#include "minigames/laundry/DragCloth.h"
#include "minigames/laundry/GuideArrow.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void ClothCollider::describe(Fields<ClothCollider>& f) { f.state("sortorder", &ClothCollider::sortorder); }

void ClothCollider::onTriggerEnter2D(Collider2D& other) {
  GameObject& cloth = other.gameObject();
  if (gameObject().name() != kOpeningName || !cloth.compareTag("Cloth")) return;
  World& w = world();
  GuideArrow::hide(w);
  // Its drag and its box go in the same step, so it is taken in once and the finger lets go of it.
  if (auto* drag = cloth.getComponent<DragCloth>()) w.destroy(*drag);
  if (auto* box = cloth.getComponent<BoxCollider2D>()) w.destroy(*box);
  ++sortorder;
  if (auto* sprite = cloth.getComponent<SpriteRenderer>()) sprite->setSortingOrder(sortorder);
  if (GameObject* heap = w.find("AllCloths")) {
    cloth.transform().setParent(&heap->transform(), true);
    cloth.transform().setLocalPosition({0.07f, -0.41f, 0});
  }
  w.tweens().scale(cloth.transform(), Vec3{0.7f, 0.7f, 1}, 0.5f).setEase(Ease::Linear);
}

}  // namespace mh
