// The kitchen with all of its furniture at work: the fridge, the cupboard's doors and drawers
// open, the knob, the kettle's steam and the lamp on, the radio dancing, the tea towel changed,
// the fruit crate half handed out, and the duck on its string carried by the finger; a whole
// frame of it, then the same frame with its draw list built, against the kitchen at rest.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "app/ComponentCatalog.h"
#include "core/camera/CameraController.h"
#include "core/interaction/ItemMover.h"
#include "objects/LockerObject.h"
#include "objects/ObjectGenerator.h"
#include "objects/StateChangerObject.h"
#include "objects/SwitcherObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/window/FrameDraw.h"

namespace {

using mh::Vec2;
using mh::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
// On the duck's drawing, a little above where it stands.
const Vec3 kDuck{3.6f, -2.2f, 0.0f};

struct Kitchen {
  Kitchen() {
    mh::Log::setConsoleEcho(false);
    mh::AssetRoot::set(MH_ASSETS_DIR);
    mh::app::registerAllComponents();
    mh::ComponentRegistry::global().resetClassWideState();
    if (!world.scenes().loadNow("KitchenScene").empty()) throw std::runtime_error("the kitchen does not load");
    world.frame(kFrame);
    // The duck, the lamp and the shelf in view.
    world.mainCamera()->transform().setPosition({4.0f, 0.0f, -10.0f});
  }
  template <class T>
  T& component(const char* path) {
    mh::GameObject* o = mh::ObjectPath::resolve(world, path);
    T* c = o ? o->getComponent<T>() : nullptr;
    if (!c) throw std::runtime_error(std::string("no component at ") + path);
    return *c;
  }
  void setEverythingGoing() {
    for (const char* locker : {"Kitchen/Fridge", "Kitchen/Cupboard/DoorLeft", "Kitchen/Cupboard/DoorRight",
                               "Kitchen/Cupboard/DrawerLeft", "Kitchen/Cupboard/DrawerRight"})
      component<mh::LockerObject>(locker).CurrentState(mh::lockerState::open);
    for (const char* sw : {"Kitchen/Cooker/Knob", "Kitchen/Sideboard/Kettle", "Kitchen/LampSwitch"})
      component<mh::SwitcherObject>(sw).HandlePress();
    for (const char* changer : {"Kitchen/Shelf/Radio", "Kitchen/Shelf/Radio", "Kitchen/Cooker/TeaTowel"})
      component<mh::StateChangerObject>(changer).HandlePress();
    for (int i = 0; i < 2; ++i) component<mh::ObjectGenerator>("Kitchen/FruitCrate").HandlePress();
    mh::CameraController::stop = false;
    for (int i = 0; i < 90; ++i) world.frame(kFrame);  // swings and glides over, steam rising
    if (!component<mh::ParticleSystem>("Kitchen/Sideboard/Kettle/Steam").isEmitting())
      throw std::runtime_error("the kettle does not steam");
    if (component<mh::LockerObject>("Kitchen/Cupboard/DoorLeft").stop) throw std::runtime_error("still swinging");
  }
  // The finger takes the duck; each frame after moves it along a loop over the floor.
  void takeTheDuck() {
    start = Vec2(world.mainCamera()->worldToScreen(kDuck));
    world.input().pushPointerDown(start);
    world.frame(kFrame);
    mh::GameObject* held = mh::ItemMover::selectedItem.get();
    if (!held || held->name() != "Duck") throw std::runtime_error("the duck was not taken");
  }
  void moveTheDuck() {
    const float t = static_cast<float>(step++ % 240) / 240.0f * 6.2831853f;
    world.input().pushPointerMove(start + Vec2(260.0f * std::sin(t), 120.0f * (1.0f - std::cos(t))));
  }

  mh::World world;
  Vec2 start{0, 0};
  int step = 0;
};

void BM_KitchenFrameAtRest(benchmark::State& state) {
  Kitchen kitchen;
  for (auto _ : state) kitchen.world.frame(kFrame);
}
BENCHMARK(BM_KitchenFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrameAllFurnitureDraggingTheDuck(benchmark::State& state) {
  Kitchen kitchen;
  kitchen.setEverythingGoing();
  kitchen.takeTheDuck();
  for (auto _ : state) {
    kitchen.moveTheDuck();
    kitchen.world.frame(kFrame);
  }
}
BENCHMARK(BM_KitchenFrameAllFurnitureDraggingTheDuck)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrameAndDrawListAllFurnitureDraggingTheDuck(benchmark::State& state) {
  Kitchen kitchen;
  kitchen.setEverythingGoing();
  kitchen.takeTheDuck();
  mh::FrameDraw frame;
  for (auto _ : state) {
    kitchen.moveTheDuck();
    kitchen.world.frame(kFrame);
    mh::collectFrame(kitchen.world, frame);
    benchmark::DoNotOptimize(frame.world.items().size());
  }
}
BENCHMARK(BM_KitchenFrameAndDrawListAllFurnitureDraggingTheDuck)->Unit(benchmark::kMicrosecond);

}  // namespace
