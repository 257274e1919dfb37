/*
 * Adds the component types of this folder to the global registry from one function, which makes
 * them known by type in a single call.
 */
#include "objects/ObjectComponents.h"

#include "core/interaction/Interactable.h"
#include "objects/AttacherObjects.h"
#include "objects/ClothAttacherObjects.h"
#include "objects/HangingThread.h"
#include "objects/HingeMachinesObjects.h"
#include "objects/LockerObject.h"
#include "objects/ObjectGenerator.h"
#include "objects/StateChangerObject.h"
#include "objects/SwitcherObject.h"
#include "objects/ThreadRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerObjectComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<LockerObject>();
  r.add<SwitcherObject>();
  r.add<StateChangerObject>();
  r.add<AttacherObjects, Interactable>();
  // The cloth derives from Interactable, the type by which lockers and generators look up their
  // items, so that base is named along with it.
  r.add<ClothAttacherObjects, Interactable>();
  r.add<ThreadRenderer>();
  r.add<HangingThread>();
  r.add<ObjectGenerator>();
  r.add<HingeMachinesObjects>();
}

}  // namespace mh
