/*
 * Checks templates that live as JSON files under the asset root and can be used by more than one
 * scene. Tests write such files into a temporary folder, point AssetRoot at it, then parse and
 * build scene text that places them. Probe components in the built world show which values,
 * references and spawns came out. The asset root is shared by the whole program, so it has to be
 * set before the parse that needs the files; tests whose templates are all in the scene text leave
 * it alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace mh {
namespace {

namespace fs = std::filesystem;
using test::Probe;

// Scenes read from text, with shared templates written into an assets folder of the test's own.
class SharedTemplates : public ::testing::Test {
 protected:
  // The folder carries the running test's name, so tests don't share files. Removing it first
  // clears whatever an interrupted run left behind.
  void SetUp() override {
    test::prepareTestRuntime();
    test::registerProbe();
    assets_ = fs::temp_directory_path() /
              ("mh-templates-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(assets_);
    fs::create_directories(assets_);
  }
  void TearDown() override { fs::remove_all(assets_); }

  // A name may hold slashes: "Test/Crumb" becomes templates/Test/Crumb.json, so the folders
  // between are made first. The stream is a temporary and closes at the end of its statement,
  // which puts the text on disk before the loader reads it.
  void writeTemplate(const std::string& name, const std::string& json) {
    const fs::path file = assets_ / "templates" / (name + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  // Returns the errors of whichever stage fails first. With no scene there is nothing to build, so
  // parse errors come back alone; otherwise the list is the build's and is empty on success.
  std::vector<std::string> load(const std::string& json) {
    const SceneReadResult read = SceneLoader::parse(json, "Room.json", "Room");
    if (!read.scene) return read.errors;
    return world.scenes().loadDescription(*read.scene);
  }
  // prepareTestRuntime points the assets at the game's; these tests read their own.
  std::vector<std::string> loadHere(const std::string& json) {
    AssetRoot::set(assets_);
    return load(json);
  }
  // Errors inside a shared template start with the full path of its own file, not with
  // "Room.json", so expected messages are put together from this.
  std::string file(const std::string& name) const { return (assets_ / "templates" / (name + ".json")).string(); }
  // Throws when the path leads nowhere or the object has no Probe. That lets callers use the
  // reference directly, and the test fails with the path in its message instead of crashing on a
  // null.
  Probe& probe(std::string_view path) {
    GameObject* o = ObjectPath::resolve(world, path);
    if (!o || !o->getComponent<Probe>()) throw std::runtime_error("no probe at " + std::string(path));
    return *o->getComponent<Probe>();
  }

  fs::path assets_;
  World world;
};

TEST_F(SharedTemplates, ArePlacedWithOverridesAndAScenesOwnTemplateOfTheSameNameWins) {
  writeTemplate("Test/Crumb", R"({"name": "Crumb", "components": [{"type": "Probe", "count": 1, "target": "./Shine"}],
                                  "children": [{"name": "Shine"}]})");
  writeTemplate("Test/Tray", R"({"name": "Tray", "children": [{"template": "Test/Crumb"}, {"template": "Test/Crumb"}]})");
  writeTemplate("Test/Cup", R"({"name": "Cup", "components": [{"type": "Probe", "count": 2}]})");
  // "Test/Cup" is both a file and an entry in the scene. The names and counts differ (Cup with 2,
  // Mug with 20), so the result shows which one was used.
  ASSERT_EQ(loadHere(R"({
    "templates": {"Test/Cup": {"name": "Mug", "components": [{"type": "Probe", "count": 20}]}},
    "objects": [
      {"name": "Room", "children": [
        {"template": "Test/Crumb", "name": "Bread", "position": [1, 2], "overrides": {"Probe": {"count": 7}}},
        {"template": "Test/Tray"},
        {"template": "Test/Cup"}]}]})"),
            std::vector<std::string>{});
  EXPECT_EQ(probe("Room/Bread").count, 7);
  EXPECT_EQ(world.find("Bread")->transform().localPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(ObjectPath::of(*probe("Room/Bread").target), "Room/Bread/Shine");
  // Each copy's "." paths name its own objects.
  EXPECT_EQ(ObjectPath::of(*probe("Room/Tray/Crumb#2").target), "Room/Tray/Crumb#2/Shine");
  // The override given to Bread must not leak into the template: copies placed through the tray
  // still have the count of 1 from the file.
  EXPECT_EQ(probe("Room/Tray/Crumb").count, 1);
  EXPECT_EQ(probe("Room/Mug").count, 20) << "the scene's own template wins";
}

TEST_F(SharedTemplates, AreMadeFromCodeByNameAndNamedByTemplateFields) {
  writeTemplate("Objects/Bread", R"({"name": "Bread", "components": [{"type": "Probe", "target": "."}]})");
  ASSERT_EQ(loadHere(R"({"objects": [
    {"name": "Basket"},
    {"name": "Generator", "components": [{"type": "Probe", "spawn": "Objects/Bread"}]}]})"),
            std::vector<std::string>{});
  // No scene object mentions where this copy goes; the name alone finds the template, and the
  // parent passed here places it under Basket.
  GameObject* made = world.instantiate("Objects/Bread", &world.find("Basket")->transform());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(ObjectPath::of(*made), "Basket/Bread");
  EXPECT_EQ(made->getComponent<Probe>()->target.get(), made);

  Probe& generator = probe("Generator");
  // A template field holds the template itself, not an object, so it can be instantiated as often
  // as needed. A null parent is allowed.
  ASSERT_TRUE(generator.spawn);
  EXPECT_EQ(generator.spawn->name(), "Objects/Bread");
  ASSERT_NE(SceneLoader::instantiate(world, *generator.spawn, nullptr), nullptr);
  EXPECT_NE(world.find("Bread"), nullptr);

  // Empties the captured log so that the counts below cover only the calls that follow.
  Log::clear();
  EXPECT_EQ(world.instantiate("Objects/Cake"), nullptr);
  // Both calls return null, but the log must hold the failure line once. The reason, with the
  // folder searched, is a separate line and is checked on its own below.
  EXPECT_EQ(world.instantiate("Objects/Cake"), nullptr) << "a spawner asking every frame is told once";
  EXPECT_EQ(world.instantiate("../../etc/passwd"), nullptr);
  const auto& log = Log::captured();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Template Objects/Cake cannot be made"), 1);
  EXPECT_NE(std::find(log.begin(), log.end(), (assets_ / "templates").string() + ": no template named 'Objects/Cake'"),
            log.end());
}

// Spawner tries to make Broken in each of two frames. Its peer "Plain" has no Probe, so both
// builds fail after objects were already created, and those must be removed at once without
// touching Victim, which is waiting to be destroyed.
TEST_F(SharedTemplates, ACopyThatFailsDuringAFrameTakesBackOnlyItsOwnObjects) {
  // "Plain" has no Probe, which only the build finds; the victim is destroyed earlier in the same
  // pass and must live until the frame's end, as the pass still holds its components.
  ASSERT_EQ(load(R"({
    "templates": {"Broken": {"name": "Broken", "children": [{"name": "Part"}], "components": [{"type": "Probe", "peer": "Plain"}]}},
    "objects": [
      {"name": "Killer", "components": [{"type": "Probe", "destroyInUpdate": "Victim"}]},
      {"name": "Spawner", "components": [{"type": "Probe", "spawn": "Broken", "spawnInUpdate": true, "watch": "Victim"}]},
      {"name": "Victim", "components": [{"type": "Probe"}]},
      {"name": "Plain"}]})"),
            std::vector<std::string>{});
  const size_t objectsBefore = world.allObjects().size();
  test::runFrames(world, 2);
  Probe& spawner = probe("Spawner");
  EXPECT_EQ(spawner.failedSpawns, 2);
  EXPECT_TRUE(spawner.watchOutlivedTheFirstFailedSpawn);
  EXPECT_EQ(world.find("Victim"), nullptr);
  // Victim accounts for the one object fewer. Each failed copy would otherwise leave Broken and
  // its child Part behind, two more objects per frame.
  EXPECT_EQ(world.allObjects().size(), objectsBefore - 1) << "nothing of the failed copies is left";
}

TEST_F(SharedTemplates, TheFilesOwnTemplatesMayPlaceOnesDefinedLaterInTheFile) {
  // Read as a sorted map, "Apple" came before "Zebra" and could not find it.
  ASSERT_EQ(load(R"({
    "templates": {
      "Zebra": {"name": "Zebra", "components": [{"type": "Probe", "count": 3}]},
      "Apple": {"name": "Apple", "children": [{"template": "Zebra"}, {"template": "Pear"}]},
      "Pear": {"name": "Pear", "components": [{"type": "Probe", "count": 4}]}},
    "objects": [{"template": "Apple"}]})"),
            std::vector<std::string>{});
  // Apple places Zebra, defined before it, and Pear, defined after it, so neither file order nor
  // sorted order alone would resolve both.
  EXPECT_EQ(probe("Apple/Zebra").count, 3);
  EXPECT_EQ(probe("Apple/Pear").count, 4);
}

// The message must show the whole loop and be filed under the template whose child closes it. With
// A placing B and B placing A, reading starts at A and comes back to it inside B, so the error is
// at "template B/B" and reads A -> B -> A.
TEST_F(SharedTemplates, ATemplateThatPlacesItselfIsNamedWithItsLoop) {
  writeTemplate("Loop/Self", R"({"name": "S", "children": [{"template": "Loop/Self"}]})");
  writeTemplate("Loop/Ping", R"({"name": "P", "children": [{"template": "Loop/Pong"}]})");
  writeTemplate("Loop/Pong", R"({"name": "Q", "children": [{"template": "Loop/Ping"}]})");
  struct Case {
    const char* scene;
    std::string expected;
  };
  const Case cases[] = {
      {R"({"templates": {"A": {"name": "A", "children": [{"template": "A"}]}}, "objects": []})",
       "Room.json: template A/A: template 'A' places itself (A -> A)"},
      {R"({"templates": {"A": {"name": "A", "children": [{"template": "B"}]},
                         "B": {"name": "B", "children": [{"template": "A"}]}}, "objects": []})",
       "Room.json: template B/B: template 'A' places itself (A -> B -> A)"},
      {R"({"objects": [{"template": "Loop/Self"}]})", file("Loop/Self") + ": S: template 'Loop/Self' places itself (Loop/Self -> Loop/Self)"},
      {R"({"objects": [{"template": "Loop/Ping"}]})",
       file("Loop/Pong") + ": Q: template 'Loop/Ping' places itself (Loop/Ping -> Loop/Pong -> Loop/Ping)"},
  };
  // The cases call parse directly, so the root is set here; without it the Loop files wouldn't be
  // found.
  AssetRoot::set(assets_);
  for (const Case& c : cases) {
    const auto errors = SceneLoader::parse(c.scene, "Room.json", "Room").errors;
    ASSERT_EQ(errors.size(), 1u) << c.scene;
    EXPECT_EQ(errors[0], c.expected);
  }
  // Naming itself in a field is no loop: a spawner may make more of its own kind.
  EXPECT_EQ(load(R"({"templates": {"Seed": {"name": "Seed", "components": [{"type": "Probe", "spawn": "Seed"}]}},
                     "objects": [{"template": "Seed"}]})"),
            std::vector<std::string>{});
}

// Five uses of two broken files must give two messages, in the order the files are first used. The
// third use of Plate is a spawn field, which must stay as quiet as a repeated placement.
TEST_F(SharedTemplates, ABrokenSharedTemplateSaysWhyOnceHoweverOftenItIsUsed) {
  writeTemplate("Broken/Cup", R"({"name": "Cup", "components": [{"type": "Probe", "count": "three"}]})");
  // The text breaks off after 18 characters, so the parser gives up at column 19.
  writeTemplate("Broken/Plate", R"({"name": "Plate", )");
  AssetRoot::set(assets_);
  const auto errors = SceneLoader::parse(R"({"objects": [
    {"template": "Broken/Cup"}, {"template": "Broken/Cup"}, {"template": "Broken/Plate"}, {"template": "Broken/Plate"},
    {"name": "Spawner", "components": [{"type": "Probe", "spawn": "Broken/Plate"}]}]})",
                                         "Room.json", "Room")
                          .errors;
  EXPECT_EQ(errors, (std::vector<std::string>{file("Broken/Cup") + ": Cup: Probe.count: expected an integer, got a string",
                                               file("Broken/Plate") + ": not valid JSON at line 1, column 19"}));
}

TEST_F(SharedTemplates, LayerMasksAreWrittenAsLayerNames) {
  ASSERT_EQ(load(R"({"objects": [{"name": "P", "components": [{"type": "Probe", "mask": ["InteractableObject", "Ground"]}]}]})"),
            std::vector<std::string>{});
  // The names stand for layers 8 and 9, and each sets its own bit: 256 + 512 = 768. The first case
  // below writes that same 768 as a number, and it is refused: only names are accepted.
  EXPECT_EQ(probe("P").mask.bits, (1u << 8) | (1u << 9));
  struct Case {
    const char* mask;
    const char* expected;
  };
  const Case cases[] = {
      {"768", "Room.json: P: Probe.mask: expected a list of collision layer names, such as [\"InteractableObject\", \"Ground\"]"},
      {"[\"Lava\"]", "Room.json: P: Probe.mask: \"Lava\" is not a collision layer (the layers are \"Default\","},
      {"\"Ground\"", "Room.json: P: Probe.mask: expected a list of collision layer names, got a string"},
  };
  for (const Case& c : cases) {
    const std::string scene =
        std::string(R"({"objects": [{"name": "P", "components": [{"type": "Probe", "mask": )") + c.mask + "}]}]}";
    const auto errors = SceneLoader::parse(scene, "Room.json", "Room").errors;
    ASSERT_EQ(errors.size(), 1u) << c.mask;
    // Only the start is compared, because the message for an unknown layer goes on to list the
    // layers there are.
    EXPECT_EQ(errors[0].substr(0, std::string(c.expected).size()), c.expected);
  }
}

}  // namespace
}  // namespace mh
