// Components found by type through the kept answers: a base finds every component derived from
// it, in component order; the answers hold however often, and on any thread, they are asked.
#include "platform/scene/ComponentCast.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Threads.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

class Tool : public Component {};
class Spoon : public Tool {};
class SilverSpoon : public Spoon {};
class Cloth : public Component {};

TEST(ComponentCast, TypesAreFoundByThemselvesAndByTheirBases) {
  World world;
  GameObject& drawer = world.createObject("Drawer");
  Cloth& cloth = drawer.addComponent<Cloth>();
  SilverSpoon& silver = drawer.addComponent<SilverSpoon>();
  Spoon& spoon = drawer.addComponent<Spoon>();
  GameObject& hook = world.createObject("Hook");
  hook.addComponent<Cloth>();

  auto check = [&] {
    EXPECT_EQ(drawer.getComponent<Tool>(), &silver);
    EXPECT_EQ(drawer.getComponents<Spoon>(), (std::vector<Spoon*>{&silver, &spoon}));
    EXPECT_EQ(drawer.getComponent<SilverSpoon>(), &silver);
    EXPECT_EQ(drawer.getComponent<Cloth>(), &cloth);
    EXPECT_EQ(drawer.getComponents<Component>().size(), 3u);
    EXPECT_EQ(hook.getComponent<Tool>(), nullptr);
    EXPECT_EQ(componentCast<Spoon>(static_cast<Component*>(nullptr)), nullptr);
  };
  check();
  check();  // now from the kept answers
  if (kThreadsAvailable) {
    std::thread other(check);
    other.join();
  }
}

}  // namespace
}  // namespace mh
