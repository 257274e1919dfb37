/*
 * Plays scripted sessions of the real kitchen in a headless child process and checks what they
 * leave behind. Each entry of kCases names a script, the pictures it must produce and a check on
 * the final state. The test runs the game inside a temporary directory, requires a zero exit code,
 * looks for the pictures, then parses state.json into a Dump and hands it to the check. The
 * directory is emptied before the run and removed after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace mh {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The state dump of a headless run, read by object path and component type.
class Dump {
 public:
  explicit Dump(Json state) : state_(std::move(state)) {}
  // Searches the list from the start for an exact path and returns null when there is none. The
  // pointer refers into state_, so it is good only while this Dump lives. As the path names the
  // parents, finding an object also proves where it hangs.
  const Json* object(const std::string& path) const {
    for (const auto& o : state_["objects"])
      if (o["path"] == path) return &o;
    return nullptr;
  }
  // Takes the first component of the given type. An absent object, component or field gives a JSON
  // null, which equals neither a number, a boolean nor a string, so the equality checks below fail
  // instead of passing by chance.
  Json field(const std::string& path, const std::string& type, const std::string& name) const {
    if (const Json* o = object(path))
      for (const auto& c : (*o)["components"])
        if (c["type"] == type) return c["fields"].value(name, Json());
    return Json();
  }
  // An absent object counts as inactive.
  bool active(const std::string& path) const {
    const Json* o = object(path);
    return o && (*o)["activeInHierarchy"].get<bool>();
  }
  // Distance in x and y only. Infinity for an absent object makes every "less than" check on it
  // fail.
  float distance(const std::string& path, float x, float y) const {
    const Json* o = object(path);
    if (!o) return INFINITY;
    const auto& p = (*o)["position"];
    return std::hypot(p[0].get<float>() - x, p[1].get<float>() - y);
  }

 private:
  Json state_;
};

// One script with its expected results. The pictures are checked only for being there; the check
// function judges the state.
struct ScriptCase {
  const char* script;
  std::vector<const char*> pictures;
  std::function<void(const Dump&)> check;
};

const ScriptCase kCases[] = {
    {"kitchen_lockers.txt",
     {"lockers-closed.png", "lockers-open.png", "lockers-honey-in-fridge.png"},
     [](const Dump& d) {
       // State 0 is open and 1 is closed: DoorLeft is 0 here and must stand turned by 120 degrees
       // below, while DoorRight is 1.
       for (const char* locker : {"Kitchen/Fridge", "Kitchen/Cupboard/DoorLeft", "Kitchen/Cupboard/DrawerLeft"})
         EXPECT_EQ(d.field(locker, "LockerObject", "currentState"), 0) << locker << " is open";
       EXPECT_EQ(d.field("Kitchen/Cupboard/DoorRight", "LockerObject", "currentState"), 1);
       EXPECT_NEAR(d.object("Kitchen/Cupboard/DoorLeft")->at("localEulerAngles")[1].get<float>(), 120.0f, 0.01f);
       EXPECT_TRUE(d.active("Kitchen/Cupboard/DrawerLeft/Inside/Point1/WoodenSpoon"));
       EXPECT_FALSE(d.active("Kitchen/Cupboard/DrawerRight/Inside/Point1/Whisk")) << "a closed drawer hides its whisk";
       EXPECT_NE(d.object("Kitchen/Fridge/ShelfBottom/Point2/HoneyJar"), nullptr) << "the jar went from cupboard to fridge";
     }},
    {"kitchen_switchers.txt",
     {"switchers-knob-off.png", "switchers-knob-on.png", "switchers-off.png", "switchers-on.png"},
     [](const Dump& d) {
       // For a switcher touchCount is a boolean, and false goes with being on: the glow and the
       // light below must be active. For the state changers further down the same name holds a
       // number.
       for (const char* sw : {"Kitchen/Cooker/Knob", "Kitchen/Sideboard/Kettle", "Kitchen/LampSwitch"})
         EXPECT_EQ(d.field(sw, "SwitcherObject", "touchCount"), false) << sw << " is on";
       EXPECT_TRUE(d.active("Kitchen/Cooker/HobGlow"));
       EXPECT_TRUE(d.active("Kitchen/Lamp/Arm/Lower/Upper/Head/Light"));
     }},
    {"kitchen_state_changers.txt",
     {"changers-start.png", "changers-first-tap.png", "changers-second-tap.png"},
     [](const Dump& d) {
       EXPECT_EQ(d.field("Kitchen/Cooker/TeaTowel", "StateChangerObject", "touchCount"), 2);
       EXPECT_EQ(d.field("Kitchen/Cooker/TeaTowel", "SpriteRenderer", "sprite"), "KitchenScene/TeaTowelDots");
       EXPECT_EQ(d.field("Kitchen/Shelf/Radio", "StateChangerObject", "touchCount"), 2);
       EXPECT_TRUE(d.active("Kitchen/Shelf/Radio/Notes")) << "the radio dances with its notes";
     }},
    {"kitchen_generators.txt",
     {"generators-before.png", "generators-roll-held.png", "generators-after.png"},
     [](const Dump& d) {
       EXPECT_EQ(d.field("Kitchen/FruitCrate", "ObjectGenerator", "currentIndexToActive"), 3);
       // Looks for the pear directly under the crate; once handed out it has another parent and so
       // another path.
       EXPECT_EQ(d.object("Kitchen/FruitCrate/Pear1"), nullptr) << "the reserve is handed out";
       // Which fruit lands on which point is left open: all 25 pairs are tried, and five hits mean
       // that every fruit is in the bowl.
       int inTheBowl = 0;
       for (const char* point : {"Point1", "Point2", "Point3", "Point4", "Point5"})
         for (const char* fruit : {"Orange1", "Orange2", "Orange3", "Pear1", "Pear2"})
           if (d.object(std::string("Kitchen/FruitBowl/") + point + "/" + fruit)) ++inTheBowl;
       EXPECT_EQ(inTheBowl, 5);
       EXPECT_EQ(d.field("Kitchen/Sideboard/BreadBasket", "ObjectGenerator", "currentIndexToActive"), 1);
       EXPECT_NE(d.object("Kitchen/Shelf/Point2/Roll1"), nullptr) << "the roll carried from the basket to the shelf";
     }},
    {"kitchen_string.txt",
     {"string-before.png", "string-held.png", "string-gliding-home.png", "string-after.png"},
     [](const Dump& d) {
       EXPECT_LT(d.distance("Kitchen/Duck", 3.6f, -2.55f), 1e-3f) << "the duck glided home";
       EXPECT_LT(d.distance("Kitchen/Duck/Knot", 4.05f, -2.03f), 0.02f);
     }},
    {"kitchen_lamp.txt",
     {"lamp-before.png", "lamp-bending.png", "lamp-after.png"},
     [](const Dump& d) {
       // The two checks work as a pair. The second point is about 1.25 from the first, so a head
       // that never moved fails both, and an absent head, whose distance is infinite, passes this
       // one but fails the next.
       EXPECT_GT(d.distance("Kitchen/Lamp/Arm/Lower/Upper/Head", 4.61f, 2.43f), 0.5f) << "the lamp was bent";
       EXPECT_LT(d.distance("Kitchen/Lamp/Arm/Lower/Upper/Head", 5.15f, 1.3f), 0.05f) << "its head where it was let go";
       EXPECT_TRUE(d.active("Kitchen/Lamp/Arm/Lower/Upper/Head/Light"));
     }},
};

class KitchenFurnitureScript : public ::testing::TestWithParam<ScriptCase> {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so no child process is started.
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath(std::string("mh-furniture-") + GetParam().script);
    // Pictures left from an earlier run would satisfy the existence checks, so the directory must
    // start empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// Each script plays the real kitchen through the game, as its header says to run it.
TEST_P(KitchenFurnitureScript, PlaysInTheRealKitchenAndLeavesItAsItSays) {
  const ScriptCase& c = GetParam();
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / c.script;
  // The cd makes relative names such as state.json land in the temporary directory, and the data
  // directory is put there too. The single quotes keep paths with spaces in one piece.
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene KitchenScene --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  // Stops the test here on failure, since after a failed run the dump may not be there to parse;
  // the program's output is shown as the reason.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* picture : c.pictures) EXPECT_TRUE(fs::exists(dir / picture)) << picture;
  Json state;
  std::ifstream(dir / "state.json") >> state;
  c.check(Dump(std::move(state)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KitchenFurnitureScript, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScriptCase>& param) {
                           std::string name = param.param.script;
                           // Cuts 8 characters of "kitchen_" and 4 of ".txt". For
                           // kitchen_state_changers.txt, 26 characters long, that leaves the 14 of
                           // state_changers, and dropping the underscore gives statechangers.
                           // GoogleTest wants parameter names without underscores.
                           name = name.substr(8, name.size() - 12);  // kitchen_NAME.txt
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace mh
