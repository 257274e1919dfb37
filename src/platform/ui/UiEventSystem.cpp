#include "platform/ui/UiEventSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace mh {

UiEventSystem::UiEventSystem(World& world) : world_(world) {
  world.input().setUiQueries([this] { return pointerOverUi(); }, [this] { return selected() != nullptr; });
}

UiEventSystem::~UiEventSystem() { world_.input().setUiQueries(nullptr, nullptr); }

bool UiEventSystem::pointerOverUi() const {
  return UiTree::topmostAt(world_, Vec2(world_.input().mousePosition())) != nullptr;
}

Button* UiEventSystem::buttonAt(Vec2 canvasPoint) const {
  const Graphic* hit = UiTree::topmostAt(world_, canvasPoint);
  if (!hit) return nullptr;
  // A label or icon inside a button presses the button.
  for (const Transform* t = &hit->transform(); t; t = t->parent())
    if (Button* b = t->gameObject().getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

void UiEventSystem::onFrame(World& world, FramePhase phase, float) {
  if (phase != FramePhase::AfterInput) return;
  Input& input = world.input();
  const Vec2 pointer(input.mousePosition());
  if (input.mouseButtonDown()) {
    // A press whose release was never seen ends before the next begins.
    if (Button* old = pressed_.get()) letGo(*old);
    Button* b = buttonAt(pointer);
    if (b && b->interactable) {
      pressed_ = b->ref<Button>();
      b->setPressed(true);
      b->beginPress();
    }
  }
  Button* pressed = pressed_.get();
  if (!pressed) return;
  if (!pressed->isActiveAndEnabled() || !pressed->interactable) {
    // Hidden or switched off under the finger: the hold ends, so nothing stays held down.
    letGo(*pressed);
    return;
  }
  const bool over = buttonAt(pointer) == pressed;
  if (input.mouseButtonUp()) {
    letGo(*pressed);
    if (over) pressed->click();
    return;
  }
  // Sliding off shows the normal look; sliding back on, the pressed look again. The hold goes
  // on until the finger lifts, wherever it is.
  pressed->setPressed(over);
}

void UiEventSystem::letGo(Button& button) {
  pressed_.reset();
  button.setPressed(false);
  button.endPress();
}

}  // namespace mh
