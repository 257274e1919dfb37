// The bedroom played through the real game by its script: both beds get a new sheet from the
// wardrobe's cloths, Mum lies in the first bed and Grandpa sits at its foot, the fire burns for
// three seconds, the remote steps the television on; out through the door and back in, the family
// is where it was left, the sheets and cloths keep their new patterns, and the fire and the
// television start out again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace mh {
namespace {

namespace fs = std::filesystem;

class BedroomPlayScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-bedroom-play");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  nlohmann::json dump(const std::string& name) {
    nlohmann::json state;
    std::ifstream(dir / name) >> state;
    return state;
  }
  // The object of the dump whose path is `tail` or ends with it (a thing carried about has lost
  // its first parents).
  static const nlohmann::json& find(const nlohmann::json& state, const std::string& tail) {
    for (const nlohmann::json& o : state["objects"]) {
      const std::string path = o["path"];
      if (path == tail || (path.size() > tail.size() && path.compare(path.size() - tail.size() - 1, tail.size() + 1,
                                                                      "/" + tail) == 0))
        return o;
    }
    static const nlohmann::json none;
    ADD_FAILURE() << "no object " << tail;
    return none;
  }
  static const nlohmann::json& component(const nlohmann::json& o, const std::string& type) {
    for (const nlohmann::json& c : o["components"])
      if (c["type"] == type) return c["fields"];
    static const nlohmann::json none;
    ADD_FAILURE() << o["path"] << " has no " << type;
    return none;
  }
  // The pattern a bed's sheet shows: the name of its one active look.
  static std::string shownOn(const nlohmann::json& state, const std::string& bed) {
    std::string shown;
    for (const char* look : {"Stars", "Stripes", "Dots", "Hearts", "Checks", "Flowers"})
      if (find(state, bed + "/Sheet/Point1/Sheet/" + look)["active"] == true) shown += look;
    return shown;
  }

  fs::path dir;
};

TEST_F(BedroomPlayScript, SheetsChangeTheFamilyGoesToBedAndComesBackThere) {
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "bedroom_play.txt";
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene Bedroom --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json before = dump("bedroom-before-leaving.json");
  EXPECT_EQ(shownOn(before, "Bed1"), "Stripes") << "the striped cloth went onto the starry sheet";
  EXPECT_EQ(shownOn(before, "Bed2"), "Checks") << "the checked cloth went onto the sheet with hearts";
  EXPECT_EQ(component(find(before, "ClothStripes"), "ClothAttacherObjects")["currentIndexHolding"], 0);
  EXPECT_EQ(component(find(before, "ClothChecks"), "ClothAttacherObjects")["currentIndexHolding"], 3);
  EXPECT_EQ(component(find(before, "Bed1/Sheet/Point1/Sheet"), "BedSheetChanger")["currentDressNumber"], 1);
  EXPECT_EQ(find(before, "Mum")["parent"], "Bedroom/Bed1/Lie/Point1");
  EXPECT_EQ(find(before, "Grandpa")["parent"], "Bedroom/Bed1/Sit/Point1");
  EXPECT_EQ(component(find(before, "Chartr"), "SpriteRenderer")["sprite"], "Bedroom/TVRocket")
      << "three clicks of the remote: the third picture";
  EXPECT_EQ(find(before, "TV1")["renderers"][0]["color"][3], 1.0);

  EXPECT_EQ(dump("bedroom-away.json")["scene"], "Selection");
  const nlohmann::json back = dump("state.json");
  ASSERT_EQ(back["scene"], "Bedroom");
  const nlohmann::json& mum = find(back, "Mum");
  EXPECT_EQ(mum["parent"], "Bedroom/Bed1/Lie/Point1") << "still in bed";
  EXPECT_NEAR(mum["localEulerAngles"][2].get<double>(), 90.0, 0.5) << "and lying down again";
  EXPECT_EQ(find(back, "Grandpa")["parent"], "Bedroom/Bed1/Sit/Point1");
  EXPECT_EQ(shownOn(back, "Bed1"), "Stripes") << "the sheets keep the patterns the cloths gave them";
  EXPECT_EQ(shownOn(back, "Bed2"), "Checks");
  EXPECT_EQ(component(find(back, "Bed1/Sheet/Point1/Sheet"), "BedSheetChanger")["currentDressNumber"], 1);
  EXPECT_EQ(component(find(back, "ClothStripes"), "ClothAttacherObjects")["currentIndexHolding"], 0)
      << "and the cloths the patterns the sheets gave them";
  EXPECT_EQ(component(find(back, "ClothStripes"), "SpriteRenderer")["sprite"], "Bedroom/FoldedStars");
  EXPECT_EQ(component(find(back, "ClothChecks"), "ClothAttacherObjects")["currentIndexHolding"], 3);
  EXPECT_EQ(find(back, "TV1")["renderers"][0]["color"][3], 0.0) << "the television starts out off on each visit";
}

}  // namespace
}  // namespace mh
