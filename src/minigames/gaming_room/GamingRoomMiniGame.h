#pragma once
// The ball game ("GamingRoomMiniGame"): pull back and let go to throw the ball into the net;
// five baskets win. Every throw is one load of the scene, so the controller only sets the scene
// up (the title on the first load of a visit, the ball at once on the reloads after it) and
// shows Next once the fifth point is in. The score lives in BallCollision's class-wide fields.
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class GamingRoomMiniGame : public Component {
 public:
  static constexpr const char* kTypeName = "GamingRoomMiniGame";
  static void describe(Fields<GamingRoomMiniGame>& f);

  // The scene object that carries this controller; the scoring area finds it by this name.
  static constexpr const char* kObjectName = "GamingRoomMiniGame";
  static constexpr const char* kNextScene = "Selection";

  // Scene data.
  Ref<GameObject> Next;
  Ref<GameObject> Ball;

  // True once the title has played in this visit, so the reload after each throw skips it.
  static inline bool textShow = false;

  void start() override;

  // Shows the Next button (the game is won).
  void FinalPopupShow();
  // Leaves for the room selection and forgets the visit: title, score and the stop on reloads.
  void NextScene();

 private:
  void showBall();
};

}  // namespace mh
