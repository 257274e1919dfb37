#pragma once
// Something in a room that opens and closes on a tap and holds objects: a cupboard, a fridge, a
// drawer, a door. While it is closed the objects on its placing regions cannot be picked up,
// nothing can be dropped into the regions, and the regions may be hidden. It either swings (its
// y angle turns, a door seen in perspective) or swaps an open picture for a closed one.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace mh {

class AudioClip;
class Collider2D;
template <class C>
class Fields;

enum class lockerState { open = 0, close = 1 };

class LockerObject : public Component {
 public:
  static constexpr const char* kTypeName = "LockerObject";
  static void describe(Fields<LockerObject>& f);

  // Scene data.
  std::vector<Ref<Collider2D>> arrayOfAreaUnderConsidration;
  bool isToHideAlsoWhenClosed = false;
  bool isWorkingIndependently = true;
  bool isAngleBased = true;
  float rotationAngleY = 0;
  Ref<GameObject> OpenStateImage;
  Ref<GameObject> CloseStateImage;
  bool isColliderBased = false;
  std::shared_ptr<const AudioClip> openingSound;
  std::shared_ptr<const AudioClip> closingSound;

  // Run time.
  lockerState currentState = lockerState::open;
  float defaultRotationY = 0;
  bool stop = false;
  Bounds openStateBound;
  Bounds closeStateBound;

  // Reading gives the current state; writing stores it, then closes or opens the locker.
  lockerState CurrentState() const { return currentState; }
  void CurrentState(lockerState value);

  // Open or close the locker, leaving currentState as it is.
  void OpenTheLocker();
  void CloseTheLocker();
  // The contents lose (or get back) their drag permission and the regions are switched off (on).
  void LockObjects();
  void UnlockObjects();

  void OnTouchBegin(Vec3 mousePosition);
  void OnTouchEnded();

  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void setContentsLocked(bool locked);
  void swingTo(float angleY, bool unlockWhenDone);
  void touchBeganSwinging(Vec3 world);
  void touchBeganOnPictures(Vec3 world);
  Bounds tapAreaOf(const GameObject* image) const;
  void holdCamera();

  bool listening_ = false;
  bool holdingCamera_ = false;
  TweenHandle swing_;
};

}  // namespace mh
