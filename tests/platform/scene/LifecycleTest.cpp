/*
 * Drives components through loading, activation, frames and destruction, and compares the exact
 * order of their lifecycle calls. A recording component appends each hook to one shared list,
 * which the fixture clears before a test and the tests clear again to look at a single stretch.
 * Waking and enabling happen at once when a component is added or a scene is loaded, while
 * starting, updating and the final removal wait for a frame. The last part checks the world's list
 * of live components, which must reflect such changes without waiting for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/scene/SceneManager.h"
#include "support/TestScene.h"

namespace mh {
namespace {

std::vector<std::string> g_calls;

// Records every lifecycle hook with its object's name.
class Recorder : public Component {
 public:
  static constexpr const char* kTypeName = "Recorder";
  static void describe(Fields<Recorder>& f) { f.field("label", &Recorder::label); }
  std::string label;
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  // The label wins over the object's name, which is how several recorders on one object are told
  // apart. Destroy is recorded too, so the owning object must still be reachable in that hook.
  void note(const char* hook) { g_calls.push_back((label.empty() ? gameObject().name() : label) + ":" + hook); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    ComponentRegistry::global().add<Recorder>();
    g_calls.clear();
  }
};

// The labels already appear in the awake entries, so fields are set from the file before a
// component wakes. Awake and enable run as a pair for each component, but in the frame every start
// comes before the first update, and every update before the first late update.
TEST_F(LifecycleTest, SceneLoadCreatesEnablesThenStartsBeforeTheFirstUpdate) {
  World world;
  ASSERT_TRUE(test::loadSceneText(world, R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder", "label": "A1"}, {"type": "Recorder", "label": "A2"}]},
      {"name": "Off", "active": false, "components": [{"type": "Recorder"}]},
      {"name": "B", "components": [{"type": "Recorder", "enabled": false}]}]})").empty());
  // Inactive objects are not woken; a disabled component wakes but is not enabled.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A1:awake", "A1:enable", "A2:awake", "A2:enable", "B:awake"}));
  g_calls.clear();
  test::runFrames(world, 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A1:start", "A2:start", "A1:update", "A2:update", "A1:late", "A2:late"}));
}

// Switching the parent off disables the child's component although the child's own flag stays
// true. Coming back brings only an enable, not a second awake. No frame is run, so no start
// appears.
TEST_F(LifecycleTest, ActivationAndEnablingDriveEnableAndDisable) {
  World world;
  GameObject& parent = world.createObject("P");
  GameObject& child = world.createObject("C", &parent.transform());
  Recorder& r = child.addComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C:awake", "C:enable"}));
  g_calls.clear();
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.setActive(true);
  r.setEnabled(false);
  r.setEnabled(false);  // no second disable
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C:disable", "C:enable", "C:disable"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  World world;
  GameObject& parent = world.createObject("P");
  parent.addComponent<Recorder>();
  GameObject& child = world.createObject("C", &parent.transform());
  child.addComponent<Recorder>();
  // This frame gets the start calls out of the way, so the later record holds only what
  // destruction causes.
  test::runFrames(world, 1);
  Ref<GameObject> childRef = child.ref();
  world.destroy(parent);
  EXPECT_TRUE(childRef) << "still there until the frame ends";
  g_calls.clear();
  test::runFrames(world, 1);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(world.find("P"), nullptr);
  // Marked objects get no more updates; each is disabled, then destroyed, parents first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"P:disable", "P:destroy", "C:disable", "C:destroy"}));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeStartsBeforeItsNextUpdate) {
  World world;
  GameObject& o = world.createObject("O");
  test::runFrames(world, 1);
  Recorder& r = o.addComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"O:awake", "O:enable"}));
  test::runFrames(world, 1);
  // Entries 0 and 1 are the awake and enable from adding the component; start and update must
  // follow directly in the next frame.
  EXPECT_EQ(g_calls[2], "O:start");
  EXPECT_EQ(g_calls[3], "O:update");
  g_calls.clear();
  // Destroys only the component; its object stays and is asked for it afterwards.
  world.destroy(r);
  test::runFrames(world, 1);
  EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
  // Once marked it gets no more updates.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"O:disable", "O:destroy"}));
}

TEST_F(LifecycleTest, ComponentsOfOneObjectDestroyedInOneFrameAreEachDisabledAndDestroyed) {
  World world;
  GameObject& o = world.createObject("O");
  Recorder& first = o.addComponent<Recorder>();
  first.label = "first";
  Recorder& second = o.addComponent<Recorder>();
  second.label = "second";
  Recorder& kept = o.addComponent<Recorder>();
  kept.label = "kept";
  test::runFrames(world, 1);
  // The record begins after the first frame, so the component that is kept contributes just its
  // update and late update. Those come before the disable and destroy calls, which run at the end
  // of the frame.
  g_calls.clear();
  world.destroy(first);
  world.destroy(second);
  test::runFrames(world, 1);
  // Taking the first off its object must not drop the second unheard.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kept:update", "kept:late", "first:disable", "first:destroy",
                                               "second:disable", "second:destroy"}));
  ASSERT_EQ(o.components().size(), 1u);
  EXPECT_EQ(o.getComponent<Recorder>(), &kept);
}

TEST_F(LifecycleTest, FindByNameAndTagSeesActiveObjectsOnly) {
  World world;
  ASSERT_TRUE(test::loadSceneText(world, R"({"objects": [
      {"name": "Floor", "tag": "Ground"},
      {"name": "Hidden", "tag": "Ground", "active": false},
      {"name": "Shelf", "children": [{"name": "Floor", "tag": "Ground"}]}]})").empty());
  ASSERT_NE(world.find("Floor"), nullptr);
  EXPECT_EQ(world.find("Floor")->transform().parent(), nullptr) << "first in creation order";
  EXPECT_EQ(world.find("Hidden"), nullptr);
  // Three objects carry the tag but one is inactive. The nested "Floor" counts, so the search is
  // not limited to top-level objects.
  EXPECT_EQ(world.findAllWithTag("Ground").size(), 2u);
  EXPECT_EQ(world.findWithTag("Ground"), world.find("Floor"));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoad) {
  World world;
  ASSERT_TRUE(test::loadSceneText(world, R"({"objects": [{"name": "Music", "children": [{"name": "Track"}]}, {"name": "Room"}]})", "One").empty());
  // Only the top object is marked; its child "Track" must survive along with it, while "Room" goes
  // with the old scene.
  world.keepAcrossLoads(*world.find("Music"));
  ASSERT_TRUE(test::loadSceneText(world, R"({"objects": [{"name": "Other"}]})", "Two").empty());
  EXPECT_EQ(world.scenes().activeSceneName(), "Two");
  EXPECT_NE(world.find("Music"), nullptr);
  EXPECT_NE(world.find("Track"), nullptr);
  EXPECT_EQ(world.find("Room"), nullptr);
  EXPECT_NE(world.find("Other"), nullptr);
}

}  // namespace
}  // namespace mh

namespace mh {
namespace {

// These two have no type name and are never registered, so adding a component from code works
// without the registry. The derived one shows that a list asked for by base type includes it.
class Lamp : public Component {};
class DeskLamp : public Lamp {};

std::vector<std::string> liveLampNames(const World& world) {
  std::vector<std::string> names;
  for (const Lamp* lamp : world.liveComponents<Lamp>()) names.push_back(lamp->gameObject().name());
  return names;
}

// The world's list of live components follows every way a component comes and goes, in scene
// order, mid-frame too.
TEST(LiveComponents, FollowEveryChangeInSceneOrder) {
  World world;
  GameObject& a = world.createObject("A");
  a.addComponent<Lamp>();
  GameObject& b = world.createObject("B");
  DeskLamp& desk = b.addComponent<DeskLamp>();
  GameObject& c = world.createObject("C", &b.transform());
  c.addComponent<Lamp>();
  using Names = std::vector<std::string>;
  EXPECT_EQ(liveLampNames(world), (Names{"A", "B", "C"}));
  desk.setEnabled(false);
  EXPECT_EQ(liveLampNames(world), (Names{"A", "C"}));
  // The component is enabled again before its object is switched off, so its absence next comes
  // from the object alone. C hangs under B and drops out with it.
  desk.setEnabled(true);
  b.setActive(false);
  EXPECT_EQ(liveLampNames(world), (Names{"A"})) << "a child of an inactive object is not live";
  b.setActive(true);
  // The component is only marked here; it is removed for good in the following frame, yet the list
  // must leave it out already.
  world.destroy(*a.getComponent<Lamp>());
  EXPECT_EQ(liveLampNames(world), (Names{"B", "C"})) << "a component going is left out at once";
  world.frame(1.0f / 60);
  // Added last but listed first, because the order follows the objects in the scene and not the
  // time of adding. Destroying C in the same stretch leaves A and B.
  a.addComponent<DeskLamp>();
  world.destroy(c);
  world.frame(1.0f / 60);
  EXPECT_EQ(liveLampNames(world), (Names{"A", "B"}));
}

}  // namespace
}  // namespace mh
