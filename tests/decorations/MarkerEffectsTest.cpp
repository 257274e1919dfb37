#include <gtest/gtest.h>

#include <functional>

#include "core/KitchenFixture.h"
#include "decorations/DownArrowEffect.h"
#include "decorations/LeftArrowEffect.h"
#include "decorations/ScaleBtnEffect.h"
#include "platform/tween/TweenManager.h"

namespace mh::test {
namespace {

// The hint markers are added at run time, to an object that already stands somewhere, is
// scaled and sits at a depth of its own.
class Markers : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(R"({"name": "Hint", "position": [1, 2, 5], "scale": [2, 3, 4],
        "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Apple"}]})"));
    hint = &object("Room/Hint");
  }
  GameObject* hint = nullptr;
};

TEST_F(Markers, EachStartsFromWhereTheObjectIsWhenAddedAndSwingsThereAndBackForEver) {
  const Vec3 start{1, 2, 5};
  const Vec3 startScale{2, 3, 4};
  const struct {
    const char* name;
    std::function<void(GameObject&)> add;
    Vec3 farPosition;  // after half a second
    Vec3 farScale;
  } rows[] = {
      {"down arrow", [](GameObject& o) { o.addComponent<DownArrowEffect>(); }, {1, 1.8f, 0}, startScale},
      {"left arrow", [](GameObject& o) { o.addComponent<LeftArrowEffect>(); }, {3, 2, 0}, startScale},
      {"pulse", [](GameObject& o) { o.addComponent<ScaleBtnEffect>(); }, start, {2.1f, 3.1f, 1.1f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    world.tweens().kill(*hint);
    hint->transform().setPosition(start);
    hint->transform().setLocalScale(startScale);
    row.add(*hint);
    // The added marker starts before its next frame; that frame is the motion's first step.
    for (int swing = 0; swing < 3; ++swing) {
      wait(0.5f);
      const bool away = swing % 2 == 0;
      const Vec3 p = hint->transform().position(), s = hint->transform().localScale();
      const Vec3 wantP = away ? row.farPosition : start, wantS = away ? row.farScale : startScale;
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(p[axis], wantP[axis], 1e-3f) << "swing " << swing << " axis " << axis;
        // An elastic curve still quivers by a thousandth of its change a frame before its end.
        EXPECT_NEAR(s[axis], wantS[axis], 5e-3f) << "swing " << swing << " axis " << axis;
      }
    }
  }
}

TEST_F(Markers, TakingTheMarkerOffLeavesTheMotionRunningUntilTheObjectsTweensArePaused) {
  auto& arrow = hint->addComponent<DownArrowEffect>();
  wait(0.25f);
  world.destroy(arrow);
  wait(0.25f);
  EXPECT_NEAR(hint->transform().position().y, 1.8f, 1e-3f) << "still bobbing without its component";
  world.tweens().pause(*hint);
  wait(0.25f);
  EXPECT_NEAR(hint->transform().position().y, 1.8f, 1e-3f) << "paused by the caller";
}

}  // namespace
}  // namespace mh::test
