#include "platform/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace mh {

void registerPlatformComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Camera>("Camera");
  r.add<AudioSource>("AudioSource");
}

}  // namespace mh
