#pragma once
// The pointer (mouse, or the first touch on a touch screen), keys and the "Fire1" axis, as the
// frame sees them. Drivers push raw events; sample() turns them into this frame's state at the
// start of the frame. Positions are logical screen pixels (the project's size), origin bottom-left, y up.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/WorldService.h"

namespace mh {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
};

enum class Key { Escape, F11, Space, Return, Left, Right, Up, Down };

class Input final : public WorldService {
 public:
  // --- driver side ---
  // A mouse button or a touch. A mouse press doubles as touch 0 while no finger is down, so the
  // touch reading and the button reading always agree.
  void pushPointerDown(Vec2 position, bool fromTouch = false, int fingerId = 0);
  void pushPointerMove(Vec2 position, bool fromTouch = false, int fingerId = 0);
  void pushPointerUp(Vec2 position, bool fromTouch = false, int fingerId = 0);
  void pushTouchCancel(int fingerId);
  void pushKey(Key key, bool down);
  // Applies pending events for this frame. A press and a release that arrive in the same frame
  // are spread over two frames so that no tap is lost; moves of a finger that came down this
  // frame wait for the next one, so the press is seen where it happened.
  void sample();
  // Samples at the frame's input point.
  void onFrame(World& world, FramePhase phase, float dt) override;

  // --- game side ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch touch(int index) const;
  bool mouseButtonDown(int button = 0) const { return button == 0 && buttonDown_; }
  bool mouseButtonUp(int button = 0) const { return button == 0 && buttonUp_; }
  bool mouseButton(int button = 0) const { return button == 0 && buttonHeld_; }
  // z is always 0.
  Vec3 mousePosition() const { return {pointer_.x, pointer_.y, 0.0f}; }
  bool keyDown(Key key) const;
  bool key(Key key) const;
  bool keyUp(Key key) const;
  // Takes this frame's press of a key away from everyone who reads it after: it reads as up,
  // and its release is not reported (what covers the screen answered it).
  void swallowKey(Key key);
  // "Fire1": 1 while the primary button is held, else 0. Unknown axes read 0.
  float axis(std::string_view name) const;

  // The UI answers these; without a UI both are false.
  using UiQuery = std::function<bool()>;
  void setUiQueries(UiQuery pointerOverUi, UiQuery uiSelected);
  bool isPointerOverUi() const { return pointerOverUi_ && pointerOverUi_(); }
  bool hasSelectedUi() const { return uiSelected_ && uiSelected_(); }

 private:
  enum class EventType { Down, Move, Up, Cancel, KeyDown, KeyUp };
  struct Event {
    EventType type;
    Vec2 position;
    bool fromTouch;
    int fingerId;
    Key key;
  };
  struct Finger {
    int id;
    TouchPhase phase;
    Vec2 position;
    Vec2 lastSampled;
    bool fromTouch;
  };
  bool applyPointerEvent(const Event& e, bool& pressSeen, bool& releaseSeen);
  void advanceFingerPhases();
  void refreshTouchList();

  std::vector<Event> pending_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Vec2 pointer_{0, 0};
  bool buttonDown_ = false, buttonUp_ = false, buttonHeld_ = false;
  unsigned keysHeld_ = 0, keysDown_ = 0, keysUp_ = 0;
  UiQuery pointerOverUi_, uiSelected_;
};

}  // namespace mh
