#pragma once
// Registers the app shell's components (curtain, fader, loading screen, doors, back key).

namespace mh {
void registerShellComponents();
}
