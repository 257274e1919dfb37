#pragma once
// What the mini-game tests share: the Next button's tap and the check that it led on.
#include <string>

#include "platform/scene/World.h"

namespace mh::test {

// A tap on the middle of the Next button (bottom right of the screen), through the input.
void tapNextButton(World& world);

// The game asked for the room selection: it runs now, or, while the selection scene is still to
// be built, the attempt to load it is in the log and the game goes on.
void expectLeftForTheRoomSelection(World& world, const std::string& game);

}  // namespace mh::test
