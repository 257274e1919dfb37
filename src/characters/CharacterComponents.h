#pragma once
// Registers the characters' components (characters, their bar, outfits and dressing spots).

namespace mh {
void registerCharacterComponents();
}
