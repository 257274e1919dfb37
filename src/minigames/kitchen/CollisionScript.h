#pragma once
// The walking game's goal, on the object "FinalPoint": when the character ("Stand") walks into
// its trigger, the celebration plays, the character stops even with a button still held, and
// the game ends (its direction buttons go, Next shows).
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class CollisionScript : public Component {
 public:
  static constexpr const char* kTypeName = "CollisionScript";
  static void describe(Fields<CollisionScript>& f);

  static constexpr const char* kGoalName = "FinalPoint";
  static constexpr const char* kWalkerName = "Stand";

  void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace mh
