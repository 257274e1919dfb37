#pragma once
// The few animator calls the interaction core makes, kept in one place.
#include <string>

namespace mh {

class GameObject;

// Plays the named state on the object's animator; false when it has none.
bool playAnimatorState(GameObject& object, const std::string& state);
// Plays the state of the animator's first clip (back to its resting look); false without one.
bool playFirstAnimatorState(GameObject& object);
bool hasAnimator(const GameObject& object);

}  // namespace mh
