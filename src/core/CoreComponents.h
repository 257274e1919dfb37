#pragma once
// Registers the interaction core's components (touch, dragging, placing, sound, camera).

namespace mh {
void registerCoreComponents();
}
