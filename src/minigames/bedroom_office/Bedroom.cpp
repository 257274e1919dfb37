#include "minigames/bedroom_office/Bedroom.h"

#include "minigames/bedroom_office/RoomStart.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

namespace {
// Every flame of the fire: the particle systems of the children of "FireComplex".
template <class Each>
void forEachFlame(World& world, Each each) {
  GameObject* fire = world.find("FireComplex");
  if (!fire) return;
  for (Transform* child : fire->transform().children())
    if (auto* flame = child->gameObject().getComponent<ParticleSystem>()) each(*flame);
}
}  // namespace

void Bedroom::describe(Fields<Bedroom>& f) {
  f.method("FireOn", &Bedroom::FireOn);
  f.method("FireOff", &Bedroom::FireOff);
  f.method("Next", &Bedroom::Next);
}

void Bedroom::start() { RoomStart::open(world()); }

// A flame that was put out still shows its last sparks while they fade; it counts as out, so a
// lighting then starts it again.
void Bedroom::FireOn() {
  forEachFlame(world(), [](ParticleSystem& flame) {
    if (!flame.isEmitting()) flame.play();
  });
  invoke("FireOff", kBurnTime);
}

void Bedroom::FireOff() {
  forEachFlame(world(), [](ParticleSystem& flame) {
    if (flame.isEmitting()) flame.stop();
  });
}

void Bedroom::Next() { RoomStart::leaveFor(world(), "BedroomMiniGame"); }

}  // namespace mh
