/*
 * Polls one pointer per update and raises at most one class-wide event from it: the first touch
 * while isTouchEnabled is set, the mouse otherwise. Only the begin event carries a position, so a
 * listener that follows the drag has to read the pointer itself. The background's half height is
 * measured when the component is enabled and shared through maxHeightFromCenter.
 */
#include "core/input/MainScript.h"

#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void MainScript::describe(Fields<MainScript>& f) {
  f.field("bgTransform", &MainScript::bgTransform);
  f.field("isTouchEnabled", &MainScript::isTouchEnabled);
  f.classWide("instance", &MainScript::instance);
  f.classWide("OnMouseDown", &MainScript::OnMouseDown);
  f.classWide("OnMouseMoved", &MainScript::OnMouseMoved);
  f.classWide("OnMouseEnded", &MainScript::OnMouseEnded);
  f.classWide("maxHeightFromCenter", &MainScript::maxHeightFromCenter);
}

void MainScript::awake() {
  instance = ref<MainScript>();
  // Touches are always read: on a desktop the runtime reports the mouse as the first touch.
  isTouchEnabled = true;
}

void MainScript::onEnable() {
  if (!bgTransform) return;
  // A background 10 units tall gives 5; without a renderer the earlier value stays.
  if (const auto* background = bgTransform->gameObject().getComponent<Renderer>())
    maxHeightFromCenter = 0.5f * background->bounds().size.y;
}

void MainScript::update() {
  if (isTouchEnabled)
    readFirstTouch();
  else
    readMouse();
}

bool MainScript::pointerIsOnUserInterface() const {
  const Input& input = world().input();
  return input.isPointerOverUi() || input.hasSelectedUi();
}

void MainScript::readFirstTouch() {
  const Input& input = world().input();
  if (input.touchCount() == 0) return;
  const Touch touch = input.touch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      // Only the press is filtered by the interface. The moves and the end of that same touch are
      // still raised, so listeners must cope with an end that had no begin.
      if (pointerIsOnUserInterface()) return;
      OnMouseDown.raise(Vec3(touch.position, 0.0f));
      break;
    case TouchPhase::Moved:
      OnMouseMoved.raise();
      break;
    case TouchPhase::Ended:
      OnMouseEnded.raise();
      break;
    case TouchPhase::Stationary:
    case TouchPhase::Cancelled:
      break;
  }
}

void MainScript::readMouse() {
  const Input& input = world().input();
  if (input.mouseButtonDown()) {
    if (pointerIsOnUserInterface()) return;
    OnMouseDown.raise(input.mousePosition());
  } else if (input.mouseButtonUp()) {
    OnMouseEnded.raise();
  } else if (input.mouseButton()) {
    // A held button counts as a move even while the mouse rests, unlike a stationary touch.
    OnMouseMoved.raise();
  }
}

}  // namespace mh
