#pragma once
// Registers the washroom's and the laundry game's components.

namespace mh {
void registerLaundryComponents();
}
