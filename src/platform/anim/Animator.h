#pragma once
// Plays animation clips on its object: the controller is a list of clips, each a state named by
// its clip. The first clip is the default state, played whenever the animator is enabled; play()
// switches to another state at once, from its start. A disabled animator leaves its object as it
// is. Advanced by the AnimatorSystem after update.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;
class AnimationClip;

class Animator : public Component {
 public:
  static constexpr const char* kTypeName = "Animator";
  static void describe(Fields<Animator>& f);

  std::vector<std::shared_ptr<const AnimationClip>> clips;
  float speed = 1.0f;

  // Switches to the state at once and poses the object at its first frame; an unknown name is
  // logged and changes nothing. Works on a disabled animator too: it plays once enabled.
  void play(std::string_view stateName);
  // Back to the first clip, from its start.
  void playDefault();
  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }
  // A state is running (false once a clip that does not loop has reached its end).
  bool isPlaying() const;
  const AnimationClip* currentClip() const { return clip_.get(); }

  // One step of dt seconds: poses the object and runs the events passed on the way.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

 private:
  const std::shared_ptr<const AnimationClip>* findClip(std::string_view name) const;
  void startClip(const std::shared_ptr<const AnimationClip>& clip);
  // Runs the events in [from, to); false when one of them switched state or stopped us.
  bool fireEvents(float from, float to, bool includeEnd);
  void sendEvent(const std::string& function, int argument);

  std::shared_ptr<const AnimationClip> clip_;
  std::string state_;
  float time_ = 0;
  bool finished_ = false;
  bool requestedWhileDisabled_ = false;
  unsigned generation_ = 0;
};

}  // namespace mh
