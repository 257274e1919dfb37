#pragma once
// A bedroom shape ("Item1".."Item6") that goes into its own hole ("ItemShadow1".."6"): taken
// within 0.05 of the hole's middle, it vanishes into it, the hole shows the finished shape
// ("Bedroom/Minigame/Shape" + n) and gives a short punch.
#include "minigames/bedroom_office/MatchDrag.h"

namespace mh {

template <class C>
class Fields;

class MiniGameBedroomDrag : public MatchDrag {
 public:
  static constexpr const char* kTypeName = "MiniGameBedroomDrag";
  static void describe(Fields<MiniGameBedroomDrag>& f);

  static constexpr int kShapes = 6;
  static constexpr float kMatchWindow = 0.05f;
  static constexpr const char* kFinishedShapes = "Bedroom/Minigame/Shape";
  static constexpr float kPunch = 0.1f;
  static constexpr float kPunchSeconds = 0.5f;
  static constexpr int kPunchVibrato = 10;
  static constexpr float kPunchElasticity = 1.0f;

  Vec3 Pos{0, 0, 0};

 protected:
  Family family() const override { return {"Item", "ItemShadow", kShapes, kMatchWindow}; }
  Vec3& restingPosition() override { return Pos; }
  void finishMatch(GameObject& piece, GameObject& target) override;
};

}  // namespace mh
