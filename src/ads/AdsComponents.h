#pragma once
// Registers the advertising components (the ads manager and its test panel).

namespace mh {
void registerAdsComponents();
}
