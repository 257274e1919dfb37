#include "core/CoreComponents.h"

#include "core/audio/BgSoundController.h"
#include "core/audio/SoundManager.h"
#include "core/camera/CameraController.h"
#include "core/input/MainScript.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/InteractableEventHandler.h"
#include "core/interaction/ItemMover.h"
#include "core/interaction/PlacingObjectData.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerCoreComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<MainScript>("MainScript");
  r.add<CameraController>("CameraController");
  r.add<SoundManager>("SoundManager");
  r.add<PlacingObjectData>("PlacingObjectData");
  r.add<Interactable>("Interactable");
  r.add<ItemMover>("ItemMover");
  r.add<InteractableEventHandler>("InteractableEventHandler");
  r.add<BgSoundController>("BgSoundController");
}

}  // namespace mh
