#include "platform/input/PointerEvents.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace mh {

namespace {

using DrawRank = std::tuple<int, int, unsigned long>;

// Where an object's renderers put it in the draw order; objects without renderers of their own
// use those below them, and sort behind everything that draws.
DrawRank drawRankOf(GameObject& object) {
  std::vector<Renderer*> renderers = object.getComponents<Renderer>();
  if (renderers.empty()) renderers = object.getComponentsInChildren<Renderer>();
  int layer = INT_MIN, order = INT_MIN;
  for (const Renderer* r : renderers) {
    if (std::tie(layer, order) < std::make_tuple(r->sortingLayerRank(), r->sortingOrder())) {
      layer = r->sortingLayerRank();
      order = r->sortingOrder();
    }
  }
  return {layer, order, object.serial()};
}

template <class Hook>
void sendToObject(GameObject& object, Hook hook) {
  const auto components = object.components();  // a hook may add or remove components
  // One destroyed earlier in the frame (a thing delivered by a trigger while still held) gets
  // nothing more, as it gets no more updates.
  for (const auto& c : components)
    if (c->isActiveAndEnabled() && !c->isMarkedForDestroy() && !object.isMarkedForDestroy()) hook(*c);
}

Vec2 pointerInWorld(World& world) {
  const Camera* camera = world.mainCamera();
  if (!camera) return {0, 0};
  return Vec2(camera->screenToWorld(world.input().mousePosition()));
}

}  // namespace

Collider2D* PointerEvents::topmostAt(World& world, Vec2 worldPoint) {
  Collider2D* best = nullptr;
  DrawRank bestRank{};
  for (Collider2D* c : world.physics().overlapPoint(worldPoint)) {
    const DrawRank rank = drawRankOf(c->gameObject());
    if (!best || rank > bestRank) {
      best = c;
      bestRank = rank;
    }
  }
  return best;
}

GameObject* PointerEvents::pressedObject() const {
  Collider2D* c = pressed_.get();
  return c ? &c->gameObject() : nullptr;
}

void PointerEvents::onFrame(World& world, FramePhase phase, float) {
  if (phase == FramePhase::PointerEvents) dispatch(world);
}

void PointerEvents::dispatch(World& world) {
  Input& input = world.input();
  if (input.mouseButtonDown()) {
    pressed_.reset();
    if (!world.mainCamera() || input.isPointerOverUi()) return;
    Collider2D* target = topmostAt(world, pointerInWorld(world));
    if (!target) return;
    pressed_ = target->ref<Collider2D>();
    sendToObject(target->gameObject(), [](Component& c) { c.onPointerDown(); });
    return;
  }
  Collider2D* pressed = pressed_.get();
  if (!pressed) return;
  if (input.mouseButton()) {
    sendToObject(pressed->gameObject(), [](Component& c) { c.onPointerDrag(); });
  } else {
    const auto under = world.physics().overlapPoint(pointerInWorld(world));
    const bool stillOver = std::find(under.begin(), under.end(), pressed) != under.end();
    GameObject& object = pressed->gameObject();
    pressed_.reset();
    sendToObject(object, [](Component& c) { c.onPointerUp(); });
    if (stillOver) sendToObject(object, [](Component& c) { c.onPointerClick(); });
  }
}

}  // namespace mh
