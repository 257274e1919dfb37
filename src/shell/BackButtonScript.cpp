/*
 * Checks the back key in every update, then saves the room and starts loading the scene named by
 * goToSceneName.
 */
#include "shell/BackButtonScript.h"

#include "persistence/StateSaverAndLoader.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

void BackButtonScript::describe(Fields<BackButtonScript>& f) {
  f.field("goToSceneName", &BackButtonScript::goToSceneName);
  f.state("stop", &BackButtonScript::stop);
}

void BackButtonScript::update() {
  if (stop || !world().input().keyDown(Key::Escape)) return;
  // Set before the save, so a press in a later update, while the load is still running, returns
  // above.
  stop = true;
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) {
    saver->SaveTheState();
  } else {
    notes_.info("The back key leaves without saving: this room has no state saver");
  }
  world().scenes().loadSceneAsync(goToSceneName);
}

}  // namespace mh
