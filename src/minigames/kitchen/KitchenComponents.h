#pragma once
// Registers the kitchen's reactions and its walking game.
namespace mh {

void registerKitchenComponents();

}  // namespace mh
