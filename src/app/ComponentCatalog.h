#pragma once
// Registers every component type a scene file may name: the runtime's and the game's.

namespace mh::app {
void registerAllComponents();
}
