#pragma once
// Runs every tween of the world; advanced once per frame after the timed routines.

namespace mh {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  void advance(float dt);
};

}  // namespace mh
