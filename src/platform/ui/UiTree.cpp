/*
 * Puts the UI's active graphics into one back-to-front order that serves two uses: collect() draws
 * along it, and topmostAt() searches it from the end, so hits follow the drawing order. The list
 * is built anew on each call.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace mh::UiTree {

namespace {
bool insideAnotherCanvas(const Canvas& canvas) {
  for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return true;
  return false;
}
}  // namespace

std::vector<Canvas*> canvasesInOrder(const World& world) {
  // Nested canvases are skipped: the outer canvas's child search already reaches their graphics,
  // which would otherwise be listed twice.
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.liveComponents<Canvas>())
    if (!insideAnotherCanvas(*c)) canvases.push_back(c);
  // Canvases of equal sortingOrder keep the order in which the world lists them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::vector<const Graphic*> graphicsInOrder(const World& world) {
  std::vector<const Graphic*> out;
  for (Canvas* canvas : canvasesInOrder(world))
    for (Graphic* g : canvas->gameObject().getComponentsInChildren<Graphic>())
      if (g->isActiveAndEnabled()) out.push_back(g);
  return out;
}

void collect(const World& world, DrawList& list) {
  // Each graphic gets the next number in an otherwise equal key, which keeps list order as draw
  // order.
  unsigned long sequence = 0;
  for (const Graphic* g : graphicsInOrder(world)) g->collectUi(list, DrawSortKey{0, 0, 0.0f, sequence++});
}

const Graphic* topmostAt(const World& world, Vec2 canvasPoint) {
  const std::vector<const Graphic*> graphics = graphicsInOrder(world);
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    const Graphic* g = *it;
    // Colour is not looked at, so a fully transparent graphic with raycastTarget set still takes
    // the hit.
    if (!g->raycastTarget) continue;
    if (const RectTransform* rt = g->rectTransform(); rt && rt->containsCanvasPoint(canvasPoint)) return g;
  }
  return nullptr;
}

}  // namespace mh::UiTree
