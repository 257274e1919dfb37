#pragma once
// Draws a thread: every frame its line renderer runs through the world positions of the
// thread's points, from the fixed end to the moving end.
#include <vector>

#include "platform/scene/Component.h"

namespace mh {

class LineRenderer;
template <class C>
class Fields;

class ThreadRenderer : public Component {
 public:
  static constexpr const char* kTypeName = "ThreadRenderer";
  static void describe(Fields<ThreadRenderer>& f);

  // Scene data: first (fixed end) to last (moving end).
  std::vector<Ref<Transform>> arrayOfThreadPoints;

  // Run time.
  Ref<LineRenderer> myThreadRenderer;
  int length = 0;

  void start() override;
  // Late, so that the line shows where the points are after this frame's drags and glides.
  void lateUpdate() override;
};

}  // namespace mh
