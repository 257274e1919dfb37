#pragma once
// Puts the runtime's own component types (camera, renderers, colliders, ...) in the registry so
// scene files can name them. Safe to call more than once.

namespace mh {
void registerPlatformComponents();
}
