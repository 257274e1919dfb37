/*
 * Presses an egg and checks that the sound on its sibling Down4 and the egg's own animation both
 * start at the press, before any release. SetUp() builds both objects under the same room, with
 * the sound silent on load so that the press is what starts it.
 */
#include "decorations/EggAnim.h"

#include <gtest/gtest.h>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace mh::test {
namespace {

class Egg : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    loadScene(roomScene(R"({"name": "Egg", "position": [1, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "KitchenScene/Egg", "sortingOrder": 5},
        {"type": "BoxCollider2D", "size": [0.8, 1]}, {"type": "Animator", "clips": ["HenShedIndoor/EggIdle", "HenShedIndoor/EggAnim"]},
        {"type": "EggAnim"}]},
      {"name": "Down4", "components": [{"type": "AudioSource", "clip": "Shared/Pop", "playOnAwake": false}]})"));
  }
};

TEST_F(Egg, APressPlaysTheDown4SoundAndTheEggAnimStateWithoutPanning) {
  Animator& animator = *object("Room/Egg").getComponent<Animator>();
  const AudioSource& sound = *object("Room/Down4").getComponent<AudioSource>();
  // The starting state is the first clip in the component's list.
  ASSERT_EQ(animator.currentState(), "EggIdle");
  ASSERT_FALSE(sound.isPlaying());
  press({1, 0, 0});
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_EQ(animator.currentState(), "EggAnim");
  // The finger drags two units left while still down; a press that left the camera free could pan
  // the view here.
  moveTo({-1, 0, 0});
  EXPECT_EQ(object("Main Camera").transform().position().x, 0.0f);
  release();
  EXPECT_FALSE(CameraController::stop);
}

}  // namespace
}  // namespace mh::test
