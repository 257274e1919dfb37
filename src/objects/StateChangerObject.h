#pragma once
// A thing that steps through a list of looks with each tap on its own collider (a tea towel's
// patterns, a radio's moods): sprites swapped on its renderer, or animator states played by
// clip name, starting again after the last.
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

class AnimationClip;
class Animator;
class AudioClip;
class Sprite;
class SpriteRenderer;
template <class C>
class Fields;

class StateChangerObject : public Component {
 public:
  static constexpr const char* kTypeName = "StateChangerObject";
  static void describe(Fields<StateChangerObject>& f);

  // Scene data.
  bool isSpriteBased = false;
  std::vector<std::shared_ptr<const Sprite>> arrayOfSpritesToChangeWith;
  std::vector<std::shared_ptr<const AnimationClip>> arrayOfAnimatioinClips;
  std::shared_ptr<const AudioClip> tappingSound;

  // Run time. touchCount is the look the next tap shows (before wrapping); the room's save keeps
  // it and replays that many presses.
  Ref<SpriteRenderer> mySpriteRenderer;
  Ref<Animator> myAnimator;
  int touchCount = 0;

  void start() override;
  void onPointerDown() override { HandlePress(); }
  void onPointerUp() override { HandleRelease(); }

  // A press on the thing; the state loader also calls it to replay a saved state.
  void HandlePress();
  void HandleRelease();

 private:
  int looksInUse() const;
  void show(int look);
};

}  // namespace mh
