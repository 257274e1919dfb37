#include "minigames/bedroom_office/MatchDrag.h"

#include "minigames/common/TaskCelebration.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace mh {

bool MatchDrag::withinWindow(Vec3 piece, Vec3 target, float window) {
  return piece.x > target.x - window && piece.y > target.y - window && piece.x < target.x + window &&
         piece.y < target.y + window;
}

void MatchDrag::start() {
  restingPosition() = transform().localPosition();
  if (const Renderer* picture = pieceRenderer()) sort = picture->sortingOrder();
}

int MatchDrag::numberInFamily() const {
  const Family f = family();
  for (int n = 1; n <= f.count; ++n)
    if (gameObject().name() == TaskCelebration::nameOf(f.piece, n)) return n;
  return 0;
}

Renderer* MatchDrag::pieceRenderer() const { return getComponent<Renderer>(); }

Vec3 MatchDrag::pointerInWorld() const {
  const Camera* camera = world().mainCamera();
  if (!camera) return transform().position();
  Vec3 screen = world().input().mousePosition();
  screen.z = screenPoint.z;
  return camera->screenToWorld(screen);
}

void MatchDrag::onPointerDown() {
  // The press belongs to the piece, not to the camera's pan.
  hold_.take();
  offset = transform().position() - pointerInWorld();
  if (numberInFamily() > 0)
    if (Renderer* picture = pieceRenderer()) picture->setSortingOrder(kHeldOrder);
  // The piece answers the touch with its own note, when the scene gave it one.
  if (AudioSource* lift = getComponent<AudioSource>()) lift->play();
  ActionDownEvent.raise();
}

void MatchDrag::onPointerDrag() {
  Vec3 at = pointerInWorld() + offset;
  at.z = 0;
  transform().setPosition(at);
  const int n = numberInFamily();
  if (n > 0) {
    const Family f = family();
    GameObject* target = world().find(TaskCelebration::nameOf(f.target, n));
    if (target && withinWindow(transform().position(), target->transform().position(), f.window)) takeMatch(*target);
  }
  ActionMoveEvent.raise();
}

void MatchDrag::takeMatch(GameObject& target) {
  GameObject& piece = gameObject();
  // No release follows: the piece is no longer touchable from here on.
  world().destroy(*this);
  if (auto* box = piece.getComponent<BoxCollider2D>()) world().destroy(*box);
  hold_.giveBack();
  TaskCelebration::play(world());
  finishMatch(piece, target);
  if (GameObject* container = world().find(kContainerName)) piece.transform().setParent(&container->transform(), true);
}

void MatchDrag::onPointerUp() {
  hold_.giveBack();
  if (numberInFamily() > 0) {
    transform().setLocalPosition(restingPosition());
    if (Renderer* picture = pieceRenderer()) picture->setSortingOrder(sort);
  }
  ActionUpEvent.raise();
}

// Leaving the scene, or a match, mid-press: the camera hold is class-wide and must not outlive
// the press.
void MatchDrag::onDisable() { hold_.giveBack(); }

}  // namespace mh
