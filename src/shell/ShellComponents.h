#pragma once
// Registers the app shell's components (curtain, fader, loading screen, parental gate, doors,
// back key, menu, consent and exit panels, menu music, room selection).

namespace mh {
void registerShellComponents();
}
