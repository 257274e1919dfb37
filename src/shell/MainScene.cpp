#include "shell/MainScene.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

void MainScene::describe(Fields<MainScene>& f) {
  f.field("bgMusicInstance", &MainScene::bgMusicInstance);
  f.classWide("BgMusic", &MainScene::BgMusic);
}

void MainScene::awake() {
  GameObject* kept = BgMusic.get();
  if (!kept || kept == bgMusicInstance.get()) return;
  // Silent at once (a hidden source stops), gone at the end of the frame.
  kept->setActive(false);
  world().destroy(*kept);
  BgMusic.reset();
}

void MainScene::start() {
  GameObject* music = bgMusicInstance.get();
  // A music object that removed itself (another kept music was there first) is not kept.
  if (!music || music->isMarkedForDestroy()) return;
  BgMusic = bgMusicInstance;
  world().keepAcrossLoads(*music);
}

}  // namespace mh
