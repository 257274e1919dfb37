#pragma once
// Registers the bedroom's shape game and the office's button game.
namespace mh {

void registerBedroomOfficeComponents();

}  // namespace mh
