#pragma once
// The small components of the runtime demo scene.

namespace mh {
void registerDemoComponents();
}
