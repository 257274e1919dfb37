#pragma once
// An office key ("Btn1".."Btn13") that goes into its own socket ("BtnSet1".."13"): taken within
// 0.1 of the socket's middle, it snaps into the socket's place and drawing order and grows to the
// socket's size with a bounce. Keys and sockets sit under parents placed alike, so the snap by
// local position lands on the socket.
#include "minigames/bedroom_office/MatchDrag.h"

namespace mh {

template <class C>
class Fields;

class OfficeMiniGameDrag : public MatchDrag {
 public:
  static constexpr const char* kTypeName = "OfficeMiniGameDrag";
  static void describe(Fields<OfficeMiniGameDrag>& f);

  static constexpr int kButtons = 13;
  static constexpr float kMatchWindow = 0.1f;
  static constexpr float kGrowSeconds = 0.5f;

  Vec3 pos{0, 0, 0};

 protected:
  Family family() const override { return {"Btn", "BtnSet", kButtons, kMatchWindow}; }
  Vec3& restingPosition() override { return pos; }
  void finishMatch(GameObject& piece, GameObject& target) override;
};

}  // namespace mh
