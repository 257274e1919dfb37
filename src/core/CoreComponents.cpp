/*
 * Adds the core component types to the one global registry and creates no components itself. The
 * character components, such as Wardrobe, are not among them. A further core type needs its header
 * included above and its own add line here.
 */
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
  r.add<MainScript>();
  r.add<CameraController>();
  r.add<SoundManager>();
  r.add<PlacingObjectData>();
  r.add<Interactable>();
  r.add<ItemMover>();
  r.add<InteractableEventHandler>();
  r.add<BgSoundController>();
}

}  // namespace mh
