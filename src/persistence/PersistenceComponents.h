#pragma once
// Registers the scene-state persistence components (the room's state saver).

namespace mh {
void registerPersistenceComponents();
}
