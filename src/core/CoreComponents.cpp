#include "core/CoreComponents.h"

#include "core/audio/BgSoundController.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerCoreComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<MainScript>("MainScript");
  r.add<CameraController>("CameraController");
  r.add<SoundManager>("SoundManager");
  r.add<BgSoundController>("BgSoundController");
}

}  // namespace mh
