#pragma once
// Registers the room furniture's components (lockers, switchers, state changers, threads,
// generators, hinge machines).

namespace mh {
void registerObjectComponents();
}
