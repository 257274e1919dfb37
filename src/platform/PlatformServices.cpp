// The runtime's services of every world, in the one order they are built: each may use those
// before it (the UI event system answers the input's UI questions, so it comes after the input),
// and within each frame phase they act in this order (the ads SDK's events are handed over right
// after the input, before the UI's button clicks or any other game code of the frame). Kept here,
// above every service, so the world itself names none of them.
#include "platform/ads/MobileAds.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/ParticleSystems.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/UiEventSystem.h"

namespace mh {

void World::addRuntimeServices() {
  input_ = &addService(std::make_unique<Input>());
  addService(std::make_unique<MobileAds>(*this));
  physics_ = &addService(std::make_unique<PhysicsWorld>(this));
  pointerEvents_ = &addService(std::make_unique<PointerEvents>());
  tweens_ = &addService(std::make_unique<TweenManager>());
  addService(std::make_unique<UiEventSystem>(*this));
  addService(std::make_unique<AnimatorSystem>(*this));
  addService(std::make_unique<ParticleSystems>(*this));
  addService(std::make_unique<OverlayLayer>(*this));
  addService(std::make_unique<AudioSystem>(*this));
}

}  // namespace mh
