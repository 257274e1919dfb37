#pragma once
// Registers the bedroom and the office: their controllers and toys, and their mini-games (the
// bedroom's shape game, the office's button game).
namespace mh {

void registerBedroomOfficeComponents();

}  // namespace mh
