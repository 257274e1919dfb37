#pragma once
// Turns a chain of bones toward a target each frame by cyclic coordinate descent, in the plane
// of the screen: from the last joint back to the root, each joint turns so that the tip points
// more at the target. The chain lists the bones from the root to the tip; the tip itself (the
// last entry) only marks the end and is not turned. Solves in late update, after the tweens
// have moved the target.
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace mh {

template <class C>
class Fields;

class CcdSolver : public Component {
 public:
  static constexpr const char* kTypeName = "CcdSolver";
  static void describe(Fields<CcdSolver>& f);

  std::vector<Ref<Transform>> chain;  // root ... tip
  Ref<Transform> target;
  int iterations = 10;
  // Largest turn of one joint in one iteration, in degrees (0: no limit); smooths the motion.
  float damping = 0.0f;
  // Per joint (min, max) of its local z angle in degrees, each taken in -180..180; a joint
  // without an entry, or with min >= max, turns freely.
  std::vector<Vec2> angleLimits;
  // Close enough, in world units.
  float tolerance = 0.001f;

  // One solve now; returns the tip's distance to the target afterwards.
  float solve();
  void Solve() { solve(); }
  void lateUpdate() override { solve(); }

 private:
  void limitJoint(size_t joint, Transform& bone) const;
};

}  // namespace mh
