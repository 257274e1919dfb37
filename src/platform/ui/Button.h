#pragma once
// A pressable UI element: click listeners called in the order they were added, an interactable
// flag, and a tint for the graphic on its object (normal, pressed, disabled). A scene wires a
// click without code through clickTarget + clickMethod: every component of the target that
// registers that method is called (a button's sound: an AudioSource and "Play"), with
// clickArgument when the method takes a number (a room button passing its room). A button that
// acts while it is held (a direction button) wires pressMethod and releaseMethod the same way.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class Button : public Component {
 public:
  static constexpr const char* kTypeName = "Button";
  static void describe(Fields<Button>& f);

  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<GameObject> clickTarget;
  std::string clickMethod;
  int clickArgument = 0;
  // Called on clickTarget when a press on the button begins and when that press ends.
  std::string pressMethod;
  std::string releaseMethod;

  void addListener(std::function<void()> listener);
  void removeAllListeners();
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Runs the scene-wired call, then the listeners (a listener may add or remove listeners;
  // those added run from the next click on).
  void click();

  // The start and the end of a press, from the UI event system. Every start has its end: the
  // finger lifted anywhere, or the button hidden or disabled while it was held.
  void beginPress();
  void endPress();
  bool isHeld() const { return held_; }

  bool isPressed() const { return pressed_; }
  // Set by the UI event system while the pointer holds the button down over it.
  void setPressed(bool pressed) { pressed_ = pressed; }
  Color tint() const;

  void onDisable() override { pressed_ = false; }

 private:
  // Calls `method` on every live component of clickTarget that registers it (logged when none).
  void callOnTarget(const std::string& method);

  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  bool held_ = false;
};

}  // namespace mh
