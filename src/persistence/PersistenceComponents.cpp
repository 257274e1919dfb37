/*
 * Adds the room's state saver to the global component registry.
 */
#include "persistence/PersistenceComponents.h"

#include "persistence/StateSaverAndLoader.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerPersistenceComponents() { ComponentRegistry::global().add<StateSaverAndLoader>(); }

}  // namespace mh
