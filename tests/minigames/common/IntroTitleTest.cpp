/*
 * Plays the title that opens a mini-game and samples its scale through its three stages of about a
 * second each: growing, staying, shrinking. The callback handed to `play` counts in `gone`, which
 * must stay 0 until the title has shrunk away and then be 1 for good. Without a title object the
 * callback runs within the call.
 */
#include "minigames/common/IntroTitle.h"

#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "platform/audio/AudioSource.h"

namespace mh::test {
namespace {

class Title : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(R"({"template": "MiniGame/IntroTitle", "overrides": {"SpriteRenderer": {"sprite": "MiniGame/Star"}}})"));
    title = world.find("Text");
    ASSERT_NE(title, nullptr);
  }
  Vec3 scale() const { return title->transform().localScale(); }

  GameObject* title = nullptr;
  int gone = 0;
};

TEST_F(Title, SpringsUpStaysASecondShrinksAwayAndOnlyThenLetsTheGameBegin) {
  EXPECT_EQ(scale(), (Vec3{0, 0, 1})) << "nothing shows before it plays";
  IntroTitle::play(world, [this] { ++gone; });
  EXPECT_TRUE(title->getComponent<AudioSource>()->isPlaying()) << "it sounds as it arrives";
  wait(0.3f);
  EXPECT_GT(scale().x, 0.5f);
  wait(0.72f);
  EXPECT_NEAR(scale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(scale().y, 1.0f, 1e-3f);
  // About 1.97 s in, just before the shrinking starts; the next two waits reach 2.92 s and 3.07 s,
  // either side of the end.
  wait(0.95f);
  EXPECT_NEAR(scale().x, 1.0f, 1e-3f) << "it stays a second at full size";
  wait(0.95f);
  EXPECT_EQ(gone, 0) << "still shrinking";
  wait(0.15f);
  EXPECT_EQ(scale(), (Vec3{0, 0, 1}));
  EXPECT_EQ(gone, 1) << "the game's controls come once the title has gone";
  wait(2.0f);
  EXPECT_EQ(gone, 1);
}

TEST_F(Title, AGameWithoutATitleBeginsAtOnce) {
  world.destroy(*title);
  wait(0.1f);
  IntroTitle::play(world, [this] { ++gone; });
  EXPECT_EQ(gone, 1);
}

}  // namespace
}  // namespace mh::test
