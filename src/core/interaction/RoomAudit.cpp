#include "core/interaction/RoomAudit.h"

#include <optional>

#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

constexpr const char* kHeldLayer = "Drag_Layer";

void checkNothingHeld(std::vector<std::string>& broken) {
  if (GameObject* held = ItemMover::selectedItem.get()) broken.push_back(ObjectPath::of(*held) + ": still held");
  if (CameraController::stop) broken.push_back("the camera is still held still");
}

// Only what draws counts: the held object's sparkles live on that layer and draw nothing once
// their last particle has faded.
void checkNothingDrawnAsHeld(World& world, std::vector<std::string>& broken) {
  DrawList drawn;
  for (const Renderer* r : world.findComponents<Renderer>()) {
    if (!r->isActiveAndEnabled() || r->sortingLayerName() != kHeldLayer) continue;
    drawn.clear();
    r->collectDraw(drawn);
    if (!drawn.empty()) broken.push_back(ObjectPath::of(r->gameObject()) + ": still drawn in " + kHeldLayer);
  }
}

// A point takes one object. A thing going back home may join one already there: the reset puts
// it back where it started, whoever sits there now.
void checkOneObjectAPoint(World& world, std::vector<std::string>& broken) {
  for (const PlacingObjectData* area : world.findComponents<PlacingObjectData>()) {
    for (const Ref<Transform>& pointRef : area->arrayOfPoints) {
      Transform* point = pointRef.get();
      if (!point) continue;
      int placed = 0;
      for (Transform* child : point->children()) {
        const Interactable* item = child->gameObject().getComponent<Interactable>();
        if (item && item->initParent.get() != point) ++placed;
      }
      if (placed > 1)
        broken.push_back(ObjectPath::of(point->gameObject()) + ": holds " + std::to_string(placed) + " placed objects");
    }
  }
}

std::optional<Bounds> roomBounds() {
  Transform* background = nullptr;
  if (MainScript* input = MainScript::instance.get()) background = input->bgTransform.get();
  if (!background)
    if (CameraController* camera = CameraController::instance.get()) background = camera->bgTransform.get();
  if (!background) return std::nullopt;
  const Renderer* picture = background->gameObject().getComponent<Renderer>();
  if (!picture) return std::nullopt;
  return picture->bounds();
}

bool overlaps(const Bounds& a, const Bounds& b) {
  return a.min().x <= b.max().x && b.min().x <= a.max().x && a.min().y <= b.max().y && b.min().y <= a.max().y;
}

// What an object draws, its own pieces and those below it (a character is drawn by its limbs).
std::optional<Bounds> drawnBounds(GameObject& object) {
  std::optional<Bounds> out;
  for (const Renderer* r : object.getComponentsInChildren<Renderer>()) {
    const Bounds b = r->bounds();
    if (!out) {
      out = b;
      continue;
    }
    const Vec3 lo = glm::min(out->min(), b.min()), hi = glm::max(out->max(), b.max());
    out = Bounds{(lo + hi) * 0.5f, hi - lo};
  }
  return out;
}

// A thing carried by another draggable (an apple in a character's hand) goes wherever its carrier
// goes, and may stick out past the room's edge with it; the carrier is the one to check.
bool carriedByAnother(const Interactable& item) {
  for (const Transform* t = item.transform().parent(); t; t = t->parent())
    if (const Interactable* carrier = t->gameObject().getComponent<Interactable>(); carrier && carrier->isAllowToDrag) return true;
  return false;
}

// A thing let go past the room's side edge settles where it fell (only the height is kept in
// the room), so it has left the room only when no part of it is still over the background.
void checkDraggablesInTheRoom(World& world, std::vector<std::string>& broken) {
  const std::optional<Bounds> room = roomBounds();
  if (!room) return;
  for (Interactable* item : world.findComponents<Interactable>()) {
    if (!item->isAllowToDrag || carriedByAnother(*item)) continue;
    const Vec3 p = item->transform().position();
    const std::optional<Bounds> picture = drawnBounds(item->gameObject());
    const bool inside = picture ? overlaps(*picture, *room) : room->contains(Vec2(p));
    if (!inside)
      broken.push_back(ObjectPath::of(item->gameObject()) + ": left the room, at (" + std::to_string(p.x) + ", " +
                       std::to_string(p.y) + ")");
  }
}

}  // namespace

std::vector<std::string> RoomAudit::brokenRules(World& world) {
  std::vector<std::string> broken;
  checkNothingHeld(broken);
  checkNothingDrawnAsHeld(world, broken);
  checkOneObjectAPoint(world, broken);
  checkDraggablesInTheRoom(world, broken);
  return broken;
}

}  // namespace mh
