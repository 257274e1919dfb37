#include "platform/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace mh {

void registerPlatformComponents() {
  ComponentRegistry& r = ComponentRegistry::global();
  r.add<Camera>("Camera");
  r.add<Renderer>("Renderer");
  r.add<SpriteRenderer>("SpriteRenderer", "Renderer");
  r.add<LineRenderer>("LineRenderer", "Renderer");
  r.add<Canvas>("Canvas");
  r.add<RectTransform>("RectTransform");
  r.add<Graphic>("Graphic");
  r.add<Image>("Image", "Graphic");
  r.add<Text>("Text", "Graphic");
  r.add<Button>("Button");
  r.add<AudioSource>("AudioSource");
}

}  // namespace mh
