/*
 * Lets one object be carried by the pointer, with tag and name choosing its behaviour. Pressing
 * stores the grip offset, raises the draw order and aims the arrow; dragging moves the object and,
 * for the bucket and bottles, tests the drop zone; releasing puts it back where start() found it.
 * Clothes are not delivered here: ClothCollider and BasketCloth take them by trigger and destroy
 * this component.
 */
#include "minigames/laundry/DragCloth.h"

#include "decorations/ScaleBtnEffect.h"
#include "minigames/laundry/ClothWash.h"
#include "minigames/laundry/GuideArrow.h"
#include "minigames/laundry/SpriteTap.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {
namespace {

constexpr const char* kDirty = "Cloth";
constexpr const char* kClean = "WashCloths";
constexpr const char* kBucket = "Balti";
constexpr const char* kBottle1 = "ShampooBottle1";
constexpr const char* kBottle2 = "ShampooBottle2";

// The zones in front of the machine, open at their edges, and where a delivered thing is put.
struct Zone {
  float minX, maxX, minY, maxY;
  Vec3 place;
  bool contains(Vec3 p) const { return p.x > minX && p.x < maxX && p.y > minY && p.y < maxY; }
};
constexpr Zone kBucketZone{-0.95f, 1.0f, -1.67f, 0.55f, {0.78f, 0.29f, 0}};
constexpr Zone kInletZone{-1.52f, -0.22f, 0.73f, 2.1f, {0.13f, 1.86f, 0}};

void pointArrow(World& world, float x, float y) {
  if (ClothWash* game = ClothWash::find(world)) game->downArrow(x, y);
}

}  // namespace

void DragCloth::describe(Fields<DragCloth>& f) {
  f.state("screenPoint", &DragCloth::screenPoint);
  f.state("offset", &DragCloth::offset);
  f.state("Pos", &DragCloth::Pos);
  f.state("sort", &DragCloth::sort);
  f.state("scl", &DragCloth::scl);
}

// An object without a box gets one fitted to its sprite: bounds from (-1, -2) to (3, 2) give size
// (4, 4) and offset (1, 0), so an off-centre pivot is allowed for.
void DragCloth::awake() {
  if (getComponent<BoxCollider2D>()) return;
  const auto* sprite = getComponent<SpriteRenderer>();
  if (!sprite) return;
  auto& box = gameObject().addComponent<BoxCollider2D>();
  const Vec2 min = sprite->localMin(), max = sprite->localMax();
  box.size = max - min;
  box.offset = (min + max) * 0.5f;
}

// These three values are what a failed drag restores, so the object must already be at rest in its
// home place when this runs.
void DragCloth::start() {
  Pos = transform().position();
  if (const auto* sprite = getComponent<SpriteRenderer>()) sort = sprite->sortingOrder();
  scl = transform().localScale();
}

void DragCloth::onPointerDown() {
  hold_.take();
  World& w = world();
  GameObject& o = gameObject();
  // Keeps the grip point: an object at x 2 pressed at x 1.5 gets an offset of 0.5 and stays that
  // far from the pointer, instead of jumping its centre to it.
  offset = transform().position() - SpriteTap::pointerInWorld(w, screenPoint.z);
  if (o.compareTag(kDirty)) {
    removePulse();
    // A scale tween still running would overwrite the full size set next, so it is killed first.
    w.tweens().kill(transform());
    transform().setLocalScale({1, 1, 1});
    pointArrow(w, 0.03f, 0.08f);
    setOrder(kHeldOrder);
  }
  if (o.name() == kBucket) {
    pointArrow(w, 0.03f, 0.08f);
    setOrder(kHeldOrder);
    // The bucket's two children are raised with it, child 0 above child 1 and both above the
    // bucket, or they would vanish behind it while it is held.
    setChildOrder(0, kHeldOrder + 2);
    setChildOrder(1, kHeldOrder + 1);
  }
  if (o.name() == kBottle1 || o.name() == kBottle2) {
    pointArrow(w, -0.86f, 1.9f);
    setOrder(kHeldOrder);
  }
  if (o.compareTag(kClean)) {
    removePulse();
    w.tweens().kill(transform());
    pointArrow(w, 3.23f, 0.46f);
    setOrder(kHeldOrder);
    transform().setLocalScale({1, 1, 1});
  }
  ActionDownEvent.raise();
}

void DragCloth::onPointerDrag() {
  const Vec3 p = SpriteTap::pointerInWorld(world(), screenPoint.z) + offset;
  transform().setPosition({p.x, p.y, 0});
  deliverIfInZone();
  ActionMoveEvent.raise();
}

bool DragCloth::deliverIfInZone() {
  const std::string& name = gameObject().name();
  const bool bucket = name == kBucket;
  const bool bottle = name == kBottle1 || name == kBottle2;
  if (!bucket && !bottle) return false;
  const Zone& zone = bucket ? kBucketZone : kInletZone;
  if (!zone.contains(transform().position())) return false;
  World& w = world();
  GuideArrow::hide(w);
  // Gone with the box in the same move, so it is delivered once and the rest of the drag moves
  // nothing.
  w.destroy(*this);
  if (auto* box = getComponent<BoxCollider2D>()) w.destroy(*box);
  // The object is set in place before the controller is told, because the step it starts tips the
  // object where it stands.
  transform().setPosition(zone.place);
  if (ClothWash* game = ClothWash::find(w)) {
    if (bucket) game->BaltiSet();
    if (name == kBottle1) game->Shampoo1Set();
    if (name == kBottle2) game->Shampoo2Set();
  }
  return true;
}

void DragCloth::onPointerUp() {
  hold_.giveBack();
  World& w = world();
  GameObject& o = gameObject();
  if (o.compareTag(kDirty)) {
    GuideArrow::hide(w);
    o.addComponent<ScaleBtnEffect>();
    setOrder(sort);
    transform().setPosition(Pos);
  }
  if (o.name() == kBucket) {
    pointArrow(w, 2.82f, -0.67f);
    setOrder(sort);
    // Puts the children back at fixed orders, in the same relation to each other as while held.
    setChildOrder(0, 22);
    setChildOrder(1, 21);
    transform().setPosition(Pos);
  }
  if (o.name() == kBottle1) {
    pointArrow(w, 1.99f, -0.73f);
    setOrder(sort);
    transform().setPosition(Pos);
  }
  if (o.name() == kBottle2) {
    pointArrow(w, 1.12f, -0.73f);
    setOrder(sort);
    transform().setPosition(Pos);
  }
  if (o.compareTag(kClean)) {
    GuideArrow::hide(w);
    o.addComponent<ScaleBtnEffect>();
    // Undoes the full size given on pressing, so the cloth fits its old place again.
    transform().setLocalScale(scl);
    setOrder(sort);
    transform().setPosition(Pos);
  }
  ActionUpEvent.raise();
}

// Covers a component switched off in mid-press, when onPointerUp has not given the camera back.
void DragCloth::onDisable() { hold_.giveBack(); }

void DragCloth::setOrder(int order) {
  if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setSortingOrder(order);
}

void DragCloth::setChildOrder(int child, int order) {
  if (child >= transform().childCount()) return;
  if (auto* sprite = transform().child(child)->gameObject().getComponent<SpriteRenderer>()) sprite->setSortingOrder(order);
}

void DragCloth::removePulse() {
  if (auto* pulse = getComponent<ScaleBtnEffect>()) world().destroy(*pulse);
}

}  // namespace mh
