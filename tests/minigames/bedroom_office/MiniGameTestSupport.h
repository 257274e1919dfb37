#pragma once
// What the mini-game tests share: a tap on the Next button and the check that it led on.
#include <string>

#include "platform/scene/World.h"

namespace mh::test {

// Taps the middle of the Next button (bottom right of the screen) through the input, and checks
// that the game asked for the room selection: it runs now, or, while the selection scene is
// still to be built, the attempt to load it is in the log and the game goes on.
void expectNextLeadsToTheRoomSelection(World& world, const std::string& game);

}  // namespace mh::test
