/*
 * Runs a scene holding a single fader and checks how its opacity moves over time and what it
 * paints. The fixture loads the scene and keeps the fader's pointer; the tests then advance
 * frames, read the opacity and compare it with the overlay's last paint. Direction -1 clears the
 * screen and 1 covers it, both at 0.8 per second.
 */
#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "platform/core/ProjectSettings.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Overlay.h"
#include "shell/ScreenFader.h"

namespace mh::test {
namespace {

class Fader : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(R"({"objects": [{"name": "Fader", "components": [{"type": "ScreenFader", "FadingTexture": "Shared/Fader"}]}]})");
    fader = ScreenFader::instance.get();
    ASSERT_NE(fader, nullptr);
  }
  const DrawList& paint() { return world.service<OverlayLayer>().lastPaint(); }
  ScreenFader* fader = nullptr;
};

TEST_F(Fader, StartsCoveredAndClearsAtItsRate) {
  // One frame has run: 0.8 per second off the full cover.
  EXPECT_NEAR(fader->opacity(), 1.0f - 0.8f * kFrame, 1e-5f);
  wait(0.5f);
  // The 31 frames are the one run on loading plus 30 in the half second, leaving about 0.587.
  EXPECT_NEAR(fader->opacity(), 1.0f - 0.8f * 31 * kFrame, 1e-4f);
  wait(1.0f);
  EXPECT_EQ(fader->opacity(), 0.0f) << "clear after 1.25 s";
}

TEST_F(Fader, PaintsItsPictureOverTheWholeScreenAtItsDepthWithItsOpacity) {
  ASSERT_EQ(paint().items().size(), 1u);
  const auto& vertices = paint().vertices();
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(vertices[0].position, Vec2(0, 0));
  EXPECT_EQ(vertices[2].position, Vec2(Project::screen().width, Project::screen().height));
  EXPECT_NEAR(vertices[0].color.a, fader->opacity(), 1e-6f);
  EXPECT_EQ(paint().items()[0].texture, fader->FadingTexture->texture());
  wait(2.0f);
  ASSERT_EQ(paint().items().size(), 1u) << "a clear fader still paints, fully transparent";
  EXPECT_EQ(paint().vertices()[0].color.a, 0.0f);
}

TEST_F(Fader, StaysWithinClearAndOpaqueHoweverLongItRuns) {
  struct Case {
    int direction;
    float expected;
  };
  for (const Case c : {Case{-1, 0.0f}, Case{1, 1.0f}, Case{-1, 0.0f}}) {
    fader->sceneLoaded(c.direction);
    // 600 frames are ten seconds, far beyond the 1.25 s a full fade takes, so an opacity without
    // limits would leave the range.
    for (int i = 0; i < 600; ++i) {
      world.frame(kFrame);
      ASSERT_GE(fader->opacity(), 0.0f);
      ASSERT_LE(fader->opacity(), 1.0f);
    }
    EXPECT_EQ(fader->opacity(), c.expected) << "direction " << c.direction;
  }
}

TEST_F(Fader, TurnedRoundItCoversTheScreenAgainAndADisabledOneLeavesTheScreenAlone) {
  wait(2.0f);
  fader->FadingDirection = 1;
  wait(0.5f);
  // It starts from fully clear, so 30 frames bring it to 0.4.
  EXPECT_NEAR(fader->opacity(), 0.8f * 30 * kFrame, 1e-4f);
  // Unlike a clear fader, which still paints a transparent picture, a disabled one adds nothing to
  // the paint.
  fader->setEnabled(false);
  world.frame(kFrame);
  EXPECT_TRUE(paint().empty());
}

}  // namespace
}  // namespace mh::test
