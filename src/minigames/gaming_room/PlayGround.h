#pragma once
// The gaming room's own controller ("PlayGround"): it lays the room out for the game's screen
// shape, keeps the ads banner away while the child plays, and leads to the ball game.
#include "platform/core/LogOnce.h"
#include "platform/scene/Component.h"

namespace mh {

template <class C>
class Fields;

class PlayGround : public Component {
 public:
  static constexpr const char* kTypeName = "PlayGround";
  static void describe(Fields<PlayGround>& f);

  static constexpr const char* kMiniGame = "GamingRoomMiniGame";

  void start() override;

  // Saves the room as it stands and goes to the ball game (bound to the room's ball button).
  void NextScene();

 private:
  LogOnce notes_;
};

}  // namespace mh
