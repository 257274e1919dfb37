// The menu's music: kept across loads so it plays on into the room selection, replaced by the
// menu's own at each visit, and never two tunes at once on the way into a room and back.
#include "shell/MainScene.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneManager.h"
#include "shell/WayInFixture.h"

namespace mh::test {
namespace {

class MenuMusic : public WayIn {
 protected:
  // Music sources that sound now, each with its clip.
  std::vector<AudioSource*> playing() {
    std::vector<AudioSource*> out;
    for (AudioSource* s : world.findComponents<AudioSource>())
      if (s->loop && s->isPlaying()) out.push_back(s);
    return out;
  }
};

TEST_F(MenuMusic, TheMenuTunePlaysOnIntoTheSelectionAndStartsAfreshAtEachVisit) {
  enter("MainMenu");
  const Ref<GameObject> first = MainScene::BgMusic;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->keptAcrossLoads());
  wait(2.0f);
  world.scenes().loadScene("Selection");
  wait(0.5f);
  ASSERT_EQ(playing().size(), 1u);
  EXPECT_EQ(&playing()[0]->gameObject(), first.get()) << "the same tune goes on, not restarted";
  EXPECT_GT(playing()[0]->time(), 2.0f);

  world.scenes().loadScene("MainMenu");
  wait(0.5f);
  EXPECT_FALSE(first) << "the kept one is gone";
  ASSERT_TRUE(MainScene::BgMusic);
  ASSERT_EQ(playing().size(), 1u);
  EXPECT_EQ(&playing()[0]->gameObject(), MainScene::BgMusic.get());
  EXPECT_LT(playing()[0]->time(), 1.0f) << "the menu's own, from its start";
}

TEST_F(MenuMusic, OneTuneAtATimeIntoTheKitchenAndBackToTheMenu) {
  for (const char* scene : {"MainMenu", "Selection", "KitchenScene", "Selection", "MainMenu"}) {
    SCOPED_TRACE(scene);
    world.scenes().loadScene(scene);
    wait(0.5f);
    ASSERT_EQ(world.scenes().activeSceneName(), scene);
    EXPECT_EQ(playing().size(), 1u);
  }
}

}  // namespace
}  // namespace mh::test
