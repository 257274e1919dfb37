// Scene files that are damaged or made to hurt: each ends as one message naming the file, the
// object and the field (or the place in the text), and the running scene goes on untouched.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/Screenshot.h"
#include "platform/scene/SceneLimits.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// The count must not be negative, as it is converted to an unsigned size for the reservation.
std::string repeat(const std::string& s, int n) {
  std::string out;
  out.reserve(s.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// An object `levels` deep through "children", as a deep tree in a file would be.
std::string nestedChildren(int levels) {
  // Every level opens two JSON levels, the object and its list of children. 101 objects thus stay
  // near 204 JSON levels, below the 256 the text may have, and reach the separate limit on object
  // depth.
  return R"({"objects": [)" + repeat(R"({"name": "A", "children": [)", levels) + repeat("]}", levels) + "]}";
}

// The expected column in the oversized-number case depends on this exact text: 69 characters stand
// before the value of "speed", so it begins at column 70. Changing the spacing or the object's
// name moves it.
std::string probeWith(const std::string& field) {
  return R"({"objects": [{"name": "P", "components": [{"type": "Probe", )" + field + "}]}]}";
}

// Templates that each place the one before twice: 2^levels objects from a few hundred bytes.
std::string doublingTemplates(int levels) {
  // Each template is one object plus two copies of the one before, so the sizes run 1, 3, 7, 15
  // and so on; T20 would be 2,097,151 objects.
  std::string templates = R"("T0": {"name": "Leaf"})";
  for (int i = 1; i <= levels; ++i)
    templates += ", \"T" + std::to_string(i) + R"(": {"name": "N", "children": [{"template": "T)" + std::to_string(i - 1) +
                 R"("}, {"template": "T)" + std::to_string(i - 1) + R"("}]})";
  return R"({"templates": {)" + templates + R"(}, "objects": [{"template": "T)" + std::to_string(levels) + R"("}]})";
}

// Templates that each place the one before as their only child: deep without deep JSON.
std::string chainedTemplates(int levels) {
  // T0 is one deep and each further template adds one, so T99 is exactly 100 deep and T100 is the
  // first past the limit. The JSON nesting is the same for every template, so the limit on the
  // text never comes into play.
  std::string templates = R"("T0": {"name": "Leaf"})";
  for (int i = 1; i <= levels; ++i)
    templates += ", \"T" + std::to_string(i) + R"(": {"name": "N", "children": [{"template": "T)" + std::to_string(i - 1) +
                 R"("}]})";
  return R"({"templates": {)" + templates + R"(}, "objects": [{"template": "T)" + std::to_string(levels) + R"("}]})";
}

// All cases run in one world that already holds a small valid scene. That scene is never reloaded
// between cases, so damage done by any refused file would also show in the cases after it.
TEST(HostileSceneFiles, EachEndsAsOneClearMessageAndTheRunningSceneGoesOn) {
  test::prepareTestRuntime();
  test::registerProbe();
  // The brackets balance, so nothing is wrong with this value except its depth.
  const std::string deepList = repeat("[", 50000) + repeat("]", 50000);
  struct Case {
    const char* what;
    std::string scene;
    std::string expected;  // the one message, or its beginning when it goes on with a list
  };
  // Most cases go past one limit while staying within the others, so that the message shows which
  // check answered. The template of 1,000 components placed 200 times makes 200,000 components but
  // only 201 objects, well under the object limit. The number 1e400 is refused while the text is
  // read, with a line and column, whereas 1e39 still fits a double and is refused by the field's
  // range, with the object and field named.
  const Case cases[] = {
      {"objects nested 50,000 deep", nestedChildren(50000), "test.json: nested deeper than 256 levels at line 1, column "},
      {"a deeply nested value in a field that a message would print",
       R"({"objects": [{"name": "A", "layer": )" + deepList + "}]}", "test.json: nested deeper than 256 levels"},
      {"a deeply nested overrides value", R"({"templates": {"T": {"name": "T", "components": [{"type": "Probe"}]}},
          "objects": [{"template": "T", "overrides": {"Probe": )" + deepList + "}}]}",
       "test.json: nested deeper than 256 levels"},
      {"objects nested past the limit within the JSON limit", nestedChildren(SceneLimits::kMaxObjectDepth + 1),
       "test.json: A" + repeat("/A", SceneLimits::kMaxObjectDepth - 1) + ": objects nested more than 100 deep"},
      {"templates chained past the depth limit", chainedTemplates(SceneLimits::kMaxObjectDepth + 5),
       "test.json: template T100/N: objects nested more than 100 deep (template 'T99' is 100 deep)"},
      {"a number beyond a double", probeWith(R"("speed": 1e400)"),
       "test.json: the number 1e400 at line 1, column 70 is too large"},
      {"a position beyond a float", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})",
       "test.json: A: position: expected a list of 2 or 3 numbers, each from -100000 to 100000"},
      {"a scale beyond the range", R"({"objects": [{"name": "A", "scale": 1e30}]})",
       "test.json: A: scale: expected a number from -1000 to 1000"},
      {"a rotation beyond a float", R"({"objects": [{"name": "A", "rotation": [0, 0, -1e39]}]})",
       "test.json: A: rotation: expected degrees about z or [x, y, z], each from -100000 to 100000"},
      {"a float field beyond the range", probeWith(R"("speed": 1e39)"),
       "test.json: P: Probe.speed: expected a number from -1e+06 to 1e+06"},
      {"a size beyond the range", probeWith(R"("offset": [1, 1e20])"),
       "test.json: P: Probe.offset: expected a list of 2 numbers, each from -1e+06 to 1e+06"},
      {"an integer beyond an int", probeWith(R"("count": 3000000000)"),
       "test.json: P: Probe.count: expected an integer from -2147483648 to 2147483647"},
      {"a colour channel above 1", probeWith(R"("tint": [255, 0, 0])"),
       "test.json: P: Probe.tint: expected a colour ([r, g, b, a] from 0 to 1, or \"#RRGGBB\"), got a list"},
      {"a camera of no size", R"({"settings": {"camera": {"orthographicSize": 0}}, "objects": []})",
       "test.json: settings.camera: orthographicSize: expected a number above 0"},
      {"templates that double at each level", doublingTemplates(20),
       "test.json: template T14/N: more than 50000 objects, counting every copy of a template; nothing is built"},
      {"a file larger than the limit", R"({"objects": [], "name": ")" + std::string(SceneLimits::kMaxFileBytes, 'x') + "\"}",
       "test.json: larger than 16 MB"},
      {"a name longer than the limit", R"({"objects": [{"name": ")" + std::string(300, 'n') + R"("}]})",
       "test.json: an object's name may have at most 200 characters"},
      {"a template of many components placed many times",
       R"({"templates": {"T": {"name": "T", "components": [)" + repeat(R"({"type": "Probe"},)", 999) +
           R"({"type": "Probe"}]}}, "objects": [)" + repeat(R"({"template": "T"},)", 200) + R"({"name": "End"}]})",
       "test.json: more than 100000 components, counting every copy of a template; nothing is built"},
      {"a huge key in a message", R"({"objects": [{"name": "A", ")" + std::string(10000, 'k') + R"(": 1}]})",
       "test.json: A: unknown key '" + std::string(60, 'k') + "...'"},
  };
  World world;
  ASSERT_EQ(test::loadSceneText(world, R"({"objects": [{"name": "Before"}]})", "Before"), std::vector<std::string>{});
  for (const Case& c : cases) {
    const auto errors = test::loadSceneText(world, c.scene, "Hostile");
    // Has to be an assert, since the next line reads the first message. Exactly one is required: a
    // single fault must not set off further complaints.
    ASSERT_EQ(errors.size(), 1u) << c.what << ": " << (errors.empty() ? "no error" : errors[0]);
    // Only the beginning is compared, over the length of the expected text; a message shorter than
    // that fails the comparison.
    EXPECT_EQ(errors[0].substr(0, c.expected.size()), c.expected) << c.what;
    EXPECT_EQ(world.scenes().activeSceneName(), "Before") << c.what;
    EXPECT_EQ(world.allObjects().size(), 1u) << c.what;
  }
}

TEST(HostileSceneFiles, AThousandMistakesGiveAHundredMessagesAndACount) {
  test::prepareTestRuntime();
  // Each repeated object ends in a comma, so the valid object added after them is what closes the
  // list properly.
  const std::string objects = repeat(R"({"name": "A", "colour": 1},)", 1000);
  const auto errors = SceneLoader::parse(R"({"objects": [)" + objects + R"({"name": "Last"}]})", "test.json", "T").errors;
  // 1,000 mistakes give the first 100 messages and one closing line that counts the other 900.
  // Without the limit a damaged file could flood the log.
  ASSERT_EQ(errors.size(), SceneLimits::kMaxMessages + 1);
  EXPECT_EQ(errors.front(), "test.json: A: unknown key 'colour'");
  EXPECT_EQ(errors.back(), "test.json: and 900 more mistakes");
}

TEST(HostileSceneFiles, ParentsThatScaleTheirChildrenBeyondAFloatStillRun) {
  // Every number is within its range, but fifteen parents scaled 1000 times each put the body
  // and its shapes beyond a float, where Box2D would assert; drawing skips it too.
  test::prepareTestRuntime();
  std::string scene = R"({"name": "Body", "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Rigidbody2D"},
                          {"type": "SpriteRenderer", "sprite": "KitchenScene/Sparkle"}]})";
  // Each pass wraps the scene so far in one more parent, from the inside out. The scales multiply
  // to 1000^15 = 1e45, while a float ends near 3.4e38; twelve parents (1e36) would still fit.
  for (int i = 0; i < 15; ++i) scene = R"({"name": "Scaled", "scale": 1000, "position": [1, 1], "children": [)" + scene + "]}";
  World world;
  // Loading must succeed, because each value on its own is allowed; the overflow only appears once
  // the parents' scales are combined.
  ASSERT_EQ(test::loadSceneText(world, R"({"settings": {"camera": {}}, "objects": [)" + scene + "]}"),
            std::vector<std::string>{});
  // Several frames are run so that the body is given to physics and stepped, not merely created.
  test::runFrames(world, 30);
  PixelImage image;
  EXPECT_EQ(renderScreenshot(world, image), "");
}

}  // namespace
}  // namespace mh
