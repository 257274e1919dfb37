#include "platform/input/Input.h"

#include <algorithm>

namespace mh {

namespace {
unsigned keyBit(Key key) { return 1u << static_cast<unsigned>(key); }
}  // namespace

void Input::pushPointerDown(Vec2 position, bool fromTouch, int fingerId) {
  pending_.push_back({EventType::Down, position, fromTouch, fingerId, Key::Escape});
}
void Input::pushPointerMove(Vec2 position, bool fromTouch, int fingerId) {
  pending_.push_back({EventType::Move, position, fromTouch, fingerId, Key::Escape});
}
void Input::pushPointerUp(Vec2 position, bool fromTouch, int fingerId) {
  pending_.push_back({EventType::Up, position, fromTouch, fingerId, Key::Escape});
}
void Input::pushTouchCancel(int fingerId) {
  pending_.push_back({EventType::Cancel, {}, true, fingerId, Key::Escape});
}
void Input::pushKey(Key key, bool down) {
  pending_.push_back({down ? EventType::KeyDown : EventType::KeyUp, {}, false, 0, key});
}

Touch Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

bool Input::keyDown(Key k) const { return (keysDown_ & keyBit(k)) != 0; }
bool Input::key(Key k) const { return (keysHeld_ & keyBit(k)) != 0; }
bool Input::keyUp(Key k) const { return (keysUp_ & keyBit(k)) != 0; }

void Input::swallowKey(Key k) {
  // No second press comes before the release, and a release of a key not held is not reported.
  keysDown_ &= ~keyBit(k);
  keysHeld_ &= ~keyBit(k);
  keysUp_ &= ~keyBit(k);
}

float Input::axis(std::string_view name) const {
  if (name == "Fire1") return buttonHeld_ ? 1.0f : 0.0f;
  return 0.0f;
}

void Input::setUiQueries(UiQuery pointerOverUi, UiQuery uiSelected) {
  pointerOverUi_ = std::move(pointerOverUi);
  uiSelected_ = std::move(uiSelected);
}

void Input::advanceFingerPhases() {
  std::erase_if(fingers_, [](const Finger& f) {
    return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Cancelled;
  });
  for (Finger& f : fingers_) {
    f.phase = TouchPhase::Stationary;
    f.lastSampled = f.position;
  }
}

bool Input::applyPointerEvent(const Event& e, bool& pressSeen, bool& releaseSeen) {
  auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) {
    return f.id == e.fingerId && f.fromTouch == e.fromTouch;
  });
  const bool isPrimary = finger == fingers_.begin() || (finger == fingers_.end() && fingers_.empty());
  switch (e.type) {
    case EventType::Down: {
      if (finger != fingers_.end()) return true;  // already down: a repeated press is noise
      if (isPrimary && (pressSeen || releaseSeen)) return false;
      fingers_.push_back({e.fingerId, TouchPhase::Began, e.position, e.position, e.fromTouch});
      if (isPrimary) {
        pressSeen = true;
        buttonDown_ = buttonHeld_ = true;
        pointer_ = e.position;
      }
      return true;
    }
    case EventType::Move:
      if (finger == fingers_.end()) {
        if (fingers_.empty()) pointer_ = e.position;  // hovering mouse
        return true;
      }
      // A finger that came down this frame keeps its press position: a quick flick must press
      // where the finger landed, so its moves wait for the next frame.
      if (finger->phase == TouchPhase::Began) return false;
      finger->position = e.position;
      finger->phase = finger->position == finger->lastSampled ? TouchPhase::Stationary : TouchPhase::Moved;
      if (isPrimary) pointer_ = e.position;
      return true;
    case EventType::Up:
    case EventType::Cancel: {
      if (finger == fingers_.end()) return true;
      if (isPrimary && pressSeen) return false;  // released next frame, so the press is seen
      if (e.type == EventType::Up) finger->position = e.position;
      finger->phase = e.type == EventType::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      if (isPrimary) {
        releaseSeen = true;
        buttonHeld_ = false;
        buttonUp_ = e.type == EventType::Up;
        pointer_ = finger->position;
      }
      return true;
    }
    default:
      return true;
  }
}

void Input::sample() {
  buttonDown_ = buttonUp_ = false;
  keysDown_ = keysUp_ = 0;
  advanceFingerPhases();
  bool pressSeen = false, releaseSeen = false;
  size_t consumed = 0;
  for (; consumed < pending_.size(); ++consumed) {
    const Event& e = pending_[consumed];
    if (e.type == EventType::KeyDown) {
      if (!(keysHeld_ & keyBit(e.key))) keysDown_ |= keyBit(e.key);
      keysHeld_ |= keyBit(e.key);
    } else if (e.type == EventType::KeyUp) {
      // A key pressed this frame is let go the next, so it is seen held for a frame: a back key
      // tapped quicker than a frame (a phone's back button, a fast finger) still counts with
      // whoever reads the held state.
      if (keysDown_ & keyBit(e.key)) break;
      if (keysHeld_ & keyBit(e.key)) keysUp_ |= keyBit(e.key);
      keysHeld_ &= ~keyBit(e.key);
    } else if (!applyPointerEvent(e, pressSeen, releaseSeen)) {
      break;
    }
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(consumed));
  refreshTouchList();
}

void Input::refreshTouchList() {
  touches_.clear();
  for (const Finger& f : fingers_) touches_.push_back({f.id, f.phase, f.position});
}

void Input::onFrame(World&, FramePhase phase, float) {
  if (phase == FramePhase::Input) sample();
}

}  // namespace mh
