#pragma once
// Registers the scene decorations (birds, frogs, wobbling toys, the menu door) and the hint
// markers the mini-games add at run time.
namespace mh {

void registerDecorationComponents();

}  // namespace mh
