/*
 * Registers component types in the process-wide registry and checks what it keeps of them: one
 * type per name, the described fields in order, and the starting values of class-wide members. A
 * type's describe function sorts its members into scene fields, run-time state and class-wide
 * values, and the scene loader then decides by that sorting what a file may set. The fixture
 * registers the counter before each test, since the tests look it up by name or load it from scene
 * text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestScene.h"

namespace mh {
namespace {

class Counter : public Component {
 public:
  static constexpr const char* kTypeName = "RegistryCounter";
  // The kind of entry decides its use: a scene file may set "step" but not "total", and the two
  // class-wide members are put back by a reset instead of belonging to one component.
  static void describe(Fields<Counter>& f) {
    f.field("step", &Counter::step);
    f.state("total", &Counter::total);
    f.classWide("calls", &Counter::calls);
    f.classWide("instance", &Counter::instance);
  }
  int step = 1;
  int total = 0;
  static inline int calls = 7;
  static inline Ref<Counter> instance;
};

// A second type that claims the same name.
class Impostor : public Component {
 public:
  static constexpr const char* kTypeName = "RegistryCounter";
  static void describe(Fields<Impostor>&) {}
};

class DoubleCounter : public Counter {
 public:
  static constexpr const char* kTypeName = "RegistryDoubleCounter";
  // Names only its own member; the inherited ones are added when the base is given to the
  // registry's add.
  static void describe(Fields<DoubleCounter>& f) { f.field("factor", &DoubleCounter::factor); }
  int factor = 2;
};

class ComponentRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    ComponentRegistry::global().add<Counter>();
  }
};

TEST_F(ComponentRegistryTest, TakesTheNameFromTheTypeAndRefusesASecondTypeUnderIt) {
  ComponentRegistry& r = ComponentRegistry::global();
  EXPECT_EQ(&r.add<Counter>(), r.find("RegistryCounter"));  // the same type again is fine
  EXPECT_THROW(r.add<Impostor>(), std::logic_error);
  // The refused type must leave the first registration as it was.
  EXPECT_EQ(r.find("RegistryCounter")->type, typeid(Counter));
}

TEST_F(ComponentRegistryTest, ABaseDeclaredByTypeLendsItsFieldsFirst) {
  const ComponentType& type = ComponentRegistry::global().add<DoubleCounter, Counter>();
  // Three, not five: the base's two class-wide members are not counted among the fields.
  ASSERT_EQ(type.fields.size(), 3u);
  EXPECT_EQ(type.fields[0].name, "step");
  EXPECT_EQ(type.fields[1].name, "total");
  EXPECT_EQ(type.fields[2].name, "factor");
}

TEST_F(ComponentRegistryTest, SceneFilesSetSceneFieldsAndAreRefusedRunTimeFields) {
  auto ok = SceneLoader::parse(R"({"objects": [{"name": "A", "components": [{"type": "RegistryCounter", "step": 3}]}]})",
                               "Room.json", "Room");
  EXPECT_TRUE(ok.errors.empty());
  auto refused = SceneLoader::parse(
      R"({"objects": [{"name": "A", "components": [{"type": "RegistryCounter", "total": 3}]}]})", "Room.json", "Room");
  ASSERT_EQ(refused.errors.size(), 1u);
  EXPECT_NE(refused.errors[0].find("Room.json: A: RegistryCounter.total: a run-time field"), std::string::npos)
      << refused.errors[0];
}

TEST_F(ComponentRegistryTest, OneCallPutsClassWideStateBackToItsRegisteredValues) {
  Counter::calls = 99;
  // The holder stays alive to the end of the test, so the reference can only become empty through
  // the reset, not because its target went away.
  auto holder = std::make_shared<Counter>();
  Counter::instance = Ref<Counter>(holder);
  ComponentRegistry::global().resetClassWideState();
  EXPECT_EQ(Counter::calls, 7);
  EXPECT_FALSE(Counter::instance);
}

}  // namespace
}  // namespace mh
