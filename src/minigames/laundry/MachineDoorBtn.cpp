/*
 * Polls for a press in every update and lets the object's name decide which of three roles the
 * component plays. A useful tap disables the component, hides the guide arrow and then passes
 * control to ClothWash, which is looked up afresh and may be absent. The door roles swap the two
 * pictures in Door before telling the game; the knob waits for its turn to end first.
 */
#include "minigames/laundry/MachineDoorBtn.h"

#include "minigames/laundry/ClothWash.h"
#include "minigames/laundry/GuideArrow.h"
#include "minigames/laundry/SpriteTap.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"

namespace mh {

void MachineDoorBtn::describe(Fields<MachineDoorBtn>& f) { f.field("Door", &MachineDoorBtn::Door); }

void MachineDoorBtn::update() {
  GameObject& o = gameObject();
  if (!SpriteTap::pressedOn(o)) return;
  World& w = world();
  ClothWash* game = ClothWash::find(w);
  const std::string& name = o.name();
  if (name == kOpenDoor) {
    setEnabled(false);
    GuideArrow::hide(w);
    showDoor(false);
    if (game) game->ShampooBtlsM();
  } else if (name == kClosedDoor) {
    setEnabled(false);
    GuideArrow::hide(w);
    if (GameObject* drum = w.find("Rolling"))
      if (auto* sprite = drum->getComponent<SpriteRenderer>()) sprite->setColor({1, 1, 1, 0});
    showDoor(true);
    if (game) game->AgainCloths();
  }
  // A tap while the flag is down changes nothing and leaves the knob enabled, so it can be tapped
  // again later.
  if (name == kKnob && ClothWash::MachineBtnOn) {
    setEnabled(false);
    GuideArrow::hide(w);
    // The callback runs a second later, so it looks the game up again instead of keeping the
    // pointer from the tap.
    w.tweens().rotate(transform(), {0, 0, kKnobTurn}, 1.0f).setEase(Ease::Linear).onComplete([&w] {
      if (ClothWash* g = ClothWash::find(w)) g->MachineWork();
    });
    ClothWash::MachineBtnOn = false;
  }
}

void MachineDoorBtn::showDoor(bool open) {
  // With fewer than two entries neither picture changes, so one never switches without its
  // counterpart.
  if (Door.size() < 2) return;
  if (GameObject* opened = Door[0].get()) opened->setActive(open);
  if (GameObject* closed = Door[1].get()) closed->setActive(!open);
}

}  // namespace mh
