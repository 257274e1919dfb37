#pragma once
// Registers the app shell's components (curtain, fader, loading screen, parental gate, doors,
// back key).

namespace mh {
void registerShellComponents();
}
