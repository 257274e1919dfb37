#pragma once
// The two trigger areas of the ball game: the net's scoring area ("NetScorePoint"), where a
// ball going through scores a point, and the ground ("Ground"), where a landed ball brings the
// next throw by reloading the scene a second later. The score is class-wide, so it outlives
// those reloads; each load shows the points scored so far as score balls.
#include <string>

#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class BallCollision : public Component {
 public:
  static constexpr const char* kTypeName = "BallCollision";
  static void describe(Fields<BallCollision>& f);

  static constexpr const char* kScoringArea = "NetScorePoint";
  static constexpr const char* kGround = "Ground";
  static constexpr const char* kBall = "Ball";
  static constexpr const char* kScoreBall = "ScoreBall";
  static constexpr const char* kScene = "GamingRoomMiniGame";
  static constexpr int kPointsToWin = 5;
  static constexpr float kReloadDelay = 1.0f;

  // The points scored in this visit, and whether the game is won (no more reloads).
  static inline int COunt = 0;
  static inline bool StopRepeat = false;

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;

  // The next throw: the scene again, unless the game is won.
  void AgainScene();

 private:
  void score();
  // Shows score ball `k`; a scene without one (a point past the fifth) shows nothing more.
  void showScoreBall(int k);
};

}  // namespace mh
