// The washroom's and the laundry game's play scripts, run through the game as their headers say:
// each plays to its end, leaves its pictures, and the state dump shows what it played.
#include <gtest/gtest.h>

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

// The result points into the dump it was given and lasts only as long as that dump. If a name
// occurs more than once the first in the dump's order wins, and null means no object has it.
const Json* objectNamed(const Json& state, const std::string& name) {
  for (const auto& o : state["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

bool hasComponent(const Json& object, const std::string& type) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return true;
  return false;
}

// Takes the fourth number of the first renderer's colour. Indexing a const Json adds nothing that
// is missing, so the object must have at least one renderer.
float alphaOf(const Json& object) { return object["renderers"][0]["color"][3].get<float>(); }

// One run of the game: the script and scene it is started with, the picture files it must leave in
// its directory, and a check that gets the parsed dump once the process has ended.
struct PlayScript {
  const char* script;
  const char* scene;
  std::vector<const char*> pictures;
  std::function<void(const Json&)> check;
};

const PlayScript kScripts[] = {
    {"washroom_play.txt", "WashroomScene",
     {"washroom-middle.png", "washroom-shower-held.png", "washroom-shower-pinned.png", "washroom-lid-open.png",
      "washroom-rubbing.png", "washroom-left-clean.png", "washroom-right-clean.png", "washroom-light-off.png",
      "washroom-towel-arrow.png", "washroom-towel-hung.png"},
     [](const Json& state) {
       for (const char* spot : {"Dust1", "Dust2", "Dust3", "Dust4", "Dust5"}) {
         const Json* o = objectNamed(state, spot);
         ASSERT_NE(o, nullptr) << spot;
         EXPECT_EQ(alphaOf(*o), 0.0f) << spot << " is rubbed away";
         EXPECT_FALSE(hasComponent(*o, "CleaningDust")) << spot;
       }
       EXPECT_EQ(alphaOf(*objectNamed(state, "LightOff")), 0.0f) << "the light is back on";
       EXPECT_TRUE((*objectNamed(state, "CommodLid0"))["active"].get<bool>()) << "the lid is shut again";
       const Json& towel = *objectNamed(state, "Towel");
       // A path of one name means the towel has no parent left; before it is hung, its path runs
       // through the hook's point.
       EXPECT_EQ(towel["path"], "Towel") << "it left the stand's point, hanging there";
       EXPECT_NEAR(towel["position"][0].get<float>(), 5.35f, 0.01f);
       EXPECT_FALSE(hasComponent(towel, "ArrowBtn"));
     }},
    {"clothwash_play.txt", "ClothWash",
     {"clothwash-start.png", "clothwash-cloth-held.png", "clothwash-clothes-in.png", "clothwash-bucket.png",
      "clothwash-pouring.png", "clothwash-door-to-close.png", "clothwash-bottles.png", "clothwash-detergent.png",
      "clothwash-knob.png", "clothwash-washing.png", "clothwash-door-to-open.png", "clothwash-clean.png",
      "clothwash-clean-held.png", "clothwash-next.png"},
     [](const Json& state) {
       int inTheBasket = 0;
       // Only objects that give the basket itself as their parent are counted.
       for (const auto& o : state["objects"])
         if (o["parent"] == "Basket") ++inTheBasket;
       EXPECT_EQ(inTheBasket, 13) << "six pictures of its own and the seven clean clothes";
       EXPECT_TRUE((*objectNamed(state, "Next"))["active"].get<bool>());
     }},
};

class LaundryScript : public ::testing::TestWithParam<PlayScript> {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, but TearDown still runs, with dir empty and
    // so nothing to remove.
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath(std::string("mh-laundry-") + GetParam().scene);
    // A picture left over from an earlier run would pass the existence check, so the directory
    // starts out empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_P(LaundryScript, PlaysToItsEndWithItsPictures) {
  const PlayScript& p = GetParam();
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / p.script;
  // The game is started from inside dir, so that state.json and the pictures, named without a
  // directory, land where the test looks for them. The quotes keep paths with spaces whole.
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene " + p.scene + " --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  // Fatal, since a failed run may leave no dump to parse; the picture checks below are not, so one
  // run lists each missing picture.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* picture : p.pictures) EXPECT_TRUE(fs::exists(dir / picture)) << picture;
  Json state;
  std::ifstream(dir / "state.json") >> state;
  EXPECT_EQ(state["scene"], p.scene);
  p.check(state);
}

// The scene's name is the test's name as well as part of its directory, so a second script for the
// same scene would need another suffix.
INSTANTIATE_TEST_SUITE_P(Scripts, LaundryScript, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<PlayScript>& param) { return std::string(param.param.scene); });

}  // namespace
}  // namespace mh
