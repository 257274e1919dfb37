#include "shell/FarmGate.h"

#include "core/audio/SoundManager.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/ComponentRegistry.h"
#include "shell/LoadingScene.h"

namespace mh {

void FarmGate::describe(Fields<FarmGate>& f) {
  f.field("sceneNumber", &FarmGate::sceneNumber);
  f.field("tappingSound", &FarmGate::tappingSound);
  f.method("Open", &FarmGate::Open);
}

void FarmGate::Open() {
  // A second tap while the loading screen is on its way would only restart it.
  if (opened_) return;
  opened_ = true;
  if (tappingSound && SoundManager::instance) SoundManager::instance->PlayEffect(tappingSound);
  // Leaving a farm scene by its signpost keeps it as the child left it, as a door does.
  if (StateSaverAndLoader* saver = StateSaverAndLoader::instance.get()) saver->SaveTheState();
  LoadingScene::LoadScene(sceneNumber);
}

}  // namespace mh
