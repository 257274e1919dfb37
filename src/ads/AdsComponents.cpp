/*
 * Puts the ads manager and the panel that calls it into the one global component registry.
 */
#include "ads/AdsComponents.h"

#include "ads/AdsCallingScript.h"
#include "ads/MobAdsNetwork.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerAdsComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<MobAdsNetwork>();
  r.add<AdsCallingScript>();
}

}  // namespace mh
