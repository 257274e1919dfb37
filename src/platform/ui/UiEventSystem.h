#pragma once
// Routes the pointer to the UI before the world sees it: a press on a UI element selects the
// button it belongs to (if any) and is never passed to colliders behind it; a release over the
// same button clicks it. The press begins and ends on the button too (for buttons that act
// while held): it ends when the finger lifts, wherever, or when the button goes away. Answers the input's "pointer over UI" and "UI element selected".
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/WorldService.h"

namespace mh {

class Button;
class GameObject;

class UiEventSystem : public WorldService {
 public:
  explicit UiEventSystem(World& world);
  ~UiEventSystem() override;
  void onFrame(World& world, FramePhase phase, float dt) override;

  bool pointerOverUi() const;
  // The button held down right now, if any.
  Button* selected() const { return pressed_.get(); }

 private:
  Button* buttonAt(Vec2 canvasPoint) const;
  // Ends the press of the held button.
  void letGo(Button& button);

  World& world_;
  Ref<Button> pressed_;
};

}  // namespace mh
