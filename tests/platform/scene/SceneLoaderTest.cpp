/*
 * Feeds small JSON scenes to the loader and checks both what gets built and what gets reported.
 * The fixture registers Holder first so that scene text can name it. errorsOf stops after parsing,
 * while the tests with a World go on to build objects. A misspelt field or a dangling path shows
 * up at parse time, but a component missing from a referenced object, or a missing asset, shows up
 * only in the build. The later tests cover scenes read in the background, assets loaded ahead and
 * the names a scene may have.
 */
#include <gtest/gtest.h>

#include "demo/PressMover.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// A component with one field of each kind the loader reads.
class Holder : public Component {
 public:
  static constexpr const char* kTypeName = "Holder";
  // Ties each JSON key to a member. The member's type decides which JSON values are accepted, so
  // "count": "three" is refused because count is an int.
  static void describe(Fields<Holder>& f) {
    f.field("flag", &Holder::flag)
        .field("count", &Holder::count)
        .field("speed", &Holder::speed)
        .field("label", &Holder::label)
        .field("offset", &Holder::offset)
        .field("tint", &Holder::tint)
        .field("target", &Holder::target)
        .field("targets", &Holder::targets)
        .field("mover", &Holder::mover)
        .field("spawn", &Holder::spawn);
  }
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Vec3 offset{0, 0, 0};
  Color tint;
  Ref<Transform> target;
  std::vector<Ref<GameObject>> targets;
  Ref<demo::PressMover> mover;
  std::shared_ptr<const SceneTemplate> spawn;
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  // Registration has to come before any parse, since a component type the registry doesn't know is
  // itself an error.
  void SetUp() override {
    test::prepareTestRuntime();
    ComponentRegistry::global().add<Holder>();
  }
  // Parses without a World, so it returns only the mistakes that can be found before objects
  // exist.
  static std::vector<std::string> errorsOf(const std::string& json) {
    return SceneLoader::parse(json, "Broken.json", "Broken").errors;
  }
};

TEST_F(SceneLoaderTest, ReadsEveryKindOfFieldAndResolvesReferences) {
  World world;
  // Comparing with an empty list, rather than asking for empty(), makes a failure print the
  // loader's messages.
  ASSERT_EQ(test::loadSceneText(world, R"({
    "settings": {"camera": {"position": [1, 0, -10], "orthographicSize": 3}},
    "templates": {"Crumb": {"name": "Crumb", "components": [{"type": "Holder", "target": "."}]}},
    "objects": [
      {"name": "Room", "children": [{"name": "Cup"}, {"name": "Cup", "components": [{"type": "PressMover"}]}]},
      {"name": "H", "position": [1, 2], "rotation": 90, "scale": 2, "components": [{"type": "Holder",
        "flag": true, "count": 3, "speed": 1.5, "label": "hi", "offset": [1, 2], "tint": "#FF000080",
        "target": "Room/Cup#2", "targets": ["Room", null, "Room/Cup"], "mover": "Room/Cup#2", "spawn": "Crumb"}]}]})"),
            std::vector<std::string>{});
  Holder* h = world.find("H")->getComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->count, 3);
  EXPECT_FLOAT_EQ(h->speed, 1.5f);
  EXPECT_EQ(h->label, "hi");
  // The text gives two numbers for a Vec3, and z stays 0.
  EXPECT_EQ(h->offset, Vec3(1, 2, 0));
  // The last two hex digits of the tint are alpha: 80 is 128, so a is 128/255, about 0.502.
  EXPECT_NEAR(h->tint.a, 128.0f / 255.0f, 1e-6);
  ASSERT_TRUE(h->target);
  // Room has two children named Cup. "#2" picks the second, counting from one, and the path made
  // from the object carries the same suffix.
  EXPECT_EQ(ObjectPath::of(h->target->gameObject()), "Room/Cup#2");
  ASSERT_EQ(h->targets.size(), 3u);
  // A null in the list keeps its place as an empty reference, so the size is 3 and "Room/Cup"
  // stays at index 2.
  EXPECT_FALSE(h->targets[1]);
  // The same path fills a Ref<Transform> and a Ref<PressMover>; the field's type decides which
  // part of the object is taken. Only the second Cup has a PressMover, so taking the first would
  // fail.
  EXPECT_EQ(h->mover.get(), h->target->gameObject().getComponent<demo::PressMover>());
  // A single number for scale applies to x and y and leaves z at 1.
  EXPECT_EQ(world.find("H")->transform().localScale(), Vec3(2, 2, 1));
  ASSERT_NE(world.mainCamera(), nullptr);
  EXPECT_FLOAT_EQ(world.mainCamera()->transform().position().x, 1.0f);

  // A template instance refers to itself through ".".
  ASSERT_TRUE(h->spawn);
  // The template was only described by the load; the object is made here, under Room, which is why
  // its path begins with "Room/".
  GameObject* crumb = SceneLoader::instantiate(world, *h->spawn, &world.find("Room")->transform());
  ASSERT_NE(crumb, nullptr);
  EXPECT_EQ(&crumb->getComponent<Holder>()->target->gameObject(), crumb);
  EXPECT_EQ(ObjectPath::of(*crumb), "Room/Crumb");
}

TEST_F(SceneLoaderTest, ReportsFileObjectPathAndFieldForEveryMistake) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Each text holds one mistake. The expected message runs from the file through the object's path
  // to the component and field, leaving out what doesn't apply: an unknown key on the object has
  // no component to name. In the last case the text is 27 characters long, so column 28 is the
  // place just past its end.
  const Case cases[] = {
      {R"({"objects": [{"name": "Room", "children": [{"name": "Cup", "components": [{"type": "Holder", "flagg": true}]}]}]})",
       "Broken.json: Room/Cup: Holder.flagg: unknown field"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Holdr"}]}]})",
       "Broken.json: A: unknown component type 'Holdr'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": "three"}]}]})",
       "Broken.json: A: Holder.count: expected an integer, got a string"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": [1]}]}]})",
       "Broken.json: A: Holder.speed: expected a number, got a list"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "Room/Nowhere"}]}]})",
       "Broken.json: A: Holder.target: dangling reference 'Room/Nowhere'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "targets": ["A", 3]}]}]})",
       "Broken.json: A: Holder.targets: expected a list of an object path or null, got an integer"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "spawn": "Nope"}]}]})",
       "Broken.json: A: Holder.spawn: no template named 'Nope'"},
      {R"({"objects": [{"name": "A", "layer": "Lava"}]})", "Broken.json: A: layer: unknown collision layer 'Lava'"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "Broken.json: A: unknown key 'colour'"},
      {R"({"objects": [{"name": "A"},)", "Broken.json: not valid JSON at line 1, column 28"},
  };
  for (const Case& c : cases) {
    const auto errors = errorsOf(c.json);
    // Exactly one message is wanted: a mistake must not bring further errors in its wake. Stopping
    // here on a wrong count also keeps errors[0] from being read in an empty list.
    ASSERT_EQ(errors.size(), 1u) << c.json;
    EXPECT_EQ(errors[0], c.expected);
  }
}

TEST_F(SceneLoaderTest, AReferenceToAnObjectWithoutTheComponentFailsTheBuildAndLeavesTheSceneAsItWas) {
  World world;
  ASSERT_TRUE(test::loadSceneText(world, R"({"objects": [{"name": "Old"}]})", "Old").empty());
  // "Plain" exists, so the path isn't dangling and parsing accepts it. That it has no PressMover
  // comes out only when the reference is bound in the build, after which the new objects must be
  // gone and the old scene still in place.
  const auto errors = test::loadSceneText(world, R"({"objects": [
      {"name": "Plain"}, {"name": "A", "components": [{"type": "Holder", "mover": "Plain"}]}]})", "New");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "test.json: A: Holder.mover: the object has no PressMover");
  EXPECT_EQ(world.scenes().activeSceneName(), "Old");
  EXPECT_NE(world.find("Old"), nullptr);
  EXPECT_EQ(world.find("Plain"), nullptr);
}

// Both objects come from one template. The override changes count to 7 on Meat alone, and the
// second copy, which gives no name, keeps the template's name and its count of 1.
TEST_F(SceneLoaderTest, TemplatesPlacedInTheSceneTakeOverrides) {
  World world;
  ASSERT_TRUE(test::loadSceneText(world, R"({
    "templates": {"Food": {"name": "Food", "components": [{"type": "Holder", "count": 1, "target": "./Shine"}],
                           "children": [{"name": "Shine"}]}},
    "objects": [{"template": "Food", "name": "Meat", "position": [2, 0], "overrides": {"Holder": {"count": 7}}},
                {"template": "Food"}]})").empty());
  Holder* meat = world.find("Meat")->getComponent<Holder>();
  EXPECT_EQ(meat->count, 7);
  // "./Shine" is looked up from the copy that holds the component, so Meat's target must be the
  // Shine under Meat and not the one under Food.
  EXPECT_EQ(meat->target->gameObject().transform().parent(), &world.find("Meat")->transform());
  EXPECT_EQ(world.find("Food")->getComponent<Holder>()->count, 1);
}

TEST_F(SceneLoaderTest, BackgroundLoadKeepsTheCurrentSceneRunningUntilTheSwap) {
  World world;
  ASSERT_TRUE(test::loadSceneText(world, R"({"objects": [{"name": "Menu"}]})", "Menu").empty());
  // RuntimeDemo is a real scene of the game's assets.
  auto load = world.scenes().loadSceneAsync("RuntimeDemo");
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  EXPECT_FALSE(load->isDone());
  // Waits for the reading only. The objects are exchanged inside a frame, so Menu must still be
  // found afterwards and goes once runFrames has run one.
  load->waitUntilRead();
  EXPECT_NE(world.find("Menu"), nullptr) << "the swap waits for the next frame";
  test::runFrames(world, 1);
  ASSERT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed()) << (load->errors().empty() ? "" : load->errors()[0]);
  EXPECT_EQ(world.scenes().activeSceneName(), "RuntimeDemo");
  EXPECT_EQ(world.find("Menu"), nullptr);
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
}

TEST_F(SceneLoaderTest, AssetsLoadedAheadAreTheOnesTheBuildUses) {
  // A scene read in the background loads its assets there; the swap then finds them cached.
  SceneReadResult read = SceneLoader::parse(R"({"objects": [
    {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "KitchenScene/Background"}]},
    {"name": "Noise", "components": [{"type": "AudioSource", "clip": "Shared/DoorClose"}]},
    {"name": "Boy", "children": [{"name": "Moves", "components": [
      {"type": "Animator", "clips": ["Characters/Boy/Idle", "Characters/Boy/Sit"]}]}]}]})",
                                            "test.json", "Ahead");
  ASSERT_TRUE(read.scene) << read.errors[0];
  SceneLoader::preloadAssets(*read.scene);
  // One sprite, one audio clip and two animation clips make four, in the order the scene lists
  // them: index 0 is the background and index 3 is Sit, found on a nested child.
  ASSERT_EQ(read.scene->preloaded.size(), 4u);
  // These pointers are taken before the scene is moved away. Holding them also keeps both assets
  // alive, so the address comparisons below can't be met by a new object at a reused address.
  const std::shared_ptr<const void> background = read.scene->preloaded[0];
  const std::shared_ptr<const void> sit = read.scene->preloaded[3];
  World world;
  ASSERT_TRUE(world.scenes().loadDescription(std::move(*read.scene)).empty());
  EXPECT_EQ(world.find("Picture")->getComponent<SpriteRenderer>()->sprite.get(), background.get());
  const auto& clips = world.find("Moves")->getComponent<Animator>()->clips;
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1].get(), sit.get());
}

// Preloading skips an asset it can't find and reports nothing. The error has to come from the
// build, which looks the name up again and must name it in the message.
TEST_F(SceneLoaderTest, AMissingAssetLoadedAheadStillFailsTheBuild) {
  SceneReadResult read = SceneLoader::parse(
      R"({"objects": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "Nowhere/Nothing"}]}]})",
      "test.json", "Missing");
  ASSERT_TRUE(read.scene);
  SceneLoader::preloadAssets(*read.scene);
  EXPECT_TRUE(read.scene->preloaded.empty());
  World world;
  const std::vector<std::string> errors = world.scenes().loadDescription(std::move(*read.scene));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Nowhere/Nothing"), std::string::npos) << errors[0];
}

TEST_F(SceneLoaderTest, SceneNamesCannotReachOutsideTheScenesFolder) {
  // Besides separators and leading dots, the list has a trailing dot, two dots in a row, control
  // characters and a name of 101 characters. The embedded null needs the explicit length of 13 (7
  // + 1 + 5), or the string would end at "Kitchen".
  const std::string bad[] = {"../secret", "a/b", "", "x\\y", "..", ".", "...", ".hidden", "Kitchen.", "1..Main",
                             "./KitchenScene", "..\\KitchenScene", "/etc/passwd", "C:KitchenScene",
                             "Kitchen\tScene", "1.MainScene/../../x", "~", "$HOME", "*",
                             std::string("Kitchen\0Scene", 13), std::string(101, 'a')};
  for (const std::string& name : bad) EXPECT_FALSE(SceneManager::isValidSceneName(name)) << name;
  // The loading screen's table names its scenes with a number and a dot.
  for (const char* good : {"1.MainScene", "8.HenShedOutdoorScene", "KitchenScene", "Room (2)", "scene.json"})
    EXPECT_TRUE(SceneManager::isValidSceneName(good)) << good;
  World world;
  // The same rule must hold on the way in: a bad name given to loadNow comes back as an error
  // about the name itself.
  const auto errors = world.scenes().loadNow("../../etc/passwd");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "'../../etc/passwd' is not a scene name");
}

}  // namespace
}  // namespace mh
