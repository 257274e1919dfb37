#pragma once
// The small components of the demo scenes, which are test data: registered by the test program
// and the demo game only, never by the game.

namespace mh {
void registerDemoComponents();
}
