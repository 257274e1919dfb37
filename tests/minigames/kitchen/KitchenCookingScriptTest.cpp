// The kitchen's play script, played through the game as its header says to run it: the meat
// fried and then made raw in the freezer, juice made and poured, tea poured, the pot filled, the
// oven lit; then out to the room selection and back in, where the saver has kept every listed
// thing where it was left.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace mh {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The result points into `state`, so the dump must outlive it. The first object with the name
// wins, and an absent name gives null.
const Json* byName(const Json& state, const std::string& name) {
  for (const auto& o : state["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

// Reads the fourth colour number of the first renderer, so the object must have been dumped with
// at least one.
float alpha(const Json& o) { return o["renderers"][0]["color"][3].get<float>(); }

// Compares x and y only, by straight distance: a thing 0.006 off in x and 0.006 off in y is about
// 0.0085 away and still counts as there.
bool near(const Json& o, float x, float y) {
  return std::hypot(o["position"][0].get<float>() - x, o["position"][1].get<float>() - y) < 0.01f;
}

// Counts the lines equal to `line` as a whole, each match adding 1; a longer line that merely
// contains it adds nothing.
int logged(const Json& state, const std::string& line) {
  int n = 0;
  for (const auto& l : state["log"]) n += l.get<std::string>() == line;
  return n;
}

class KitchenCookingScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-kitchen-cooking");
    // Pictures left by an earlier run would satisfy the existence checks, so the folder is emptied
    // before the game starts.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  Json read(const char* file) {
    Json state;
    // A file the game did not write reads as empty input, on which the parser throws, so the test
    // fails here and not on some later value.
    std::ifstream(dir / file) >> state;
    return state;
  }
  fs::path dir;
};

TEST_F(KitchenCookingScript, EveryToyWorksAndTheKitchenComesBackAsItWasLeft) {
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "kitchen_cooking.txt";
  // The shell moves into the test's folder first because state.json is named without a path and
  // the checks below look for the pictures there. The data folder lies inside it too, so the game
  // starts with no saved kitchen. The single quotes keep paths with spaces whole.
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene KitchenScene --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* picture : {"cooking-frying.png", "cooking-fried.png", "juice-fruit-in.png", "juice-made.png",
                              "juice-pouring.png", "juice-poured.png", "tea-pouring.png", "tea-poured.png",
                              "pot-filling.png", "pot-full.png", "stove-burning.png", "freezer-raw.png",
                              "cooking-back.png", "cooking-back-table.png", "cooking-back-left.png"})
    EXPECT_TRUE(fs::exists(dir / picture)) << picture;

  // Before leaving.
  const Json cooked = read("cooked.json");
  const Json* meat = byName(cooked, "Meat");
  ASSERT_NE(meat, nullptr);
  EXPECT_EQ((*meat)["parent"], "Kitchen/Fridge/Freezer/Point1") << "fried, then into the freezer";
  EXPECT_EQ(alpha(*byName(cooked, "Cooked")), 0.0f) << "raw again";
  const Json& juice = (*byName(cooked, "GlassJuice"))["renderers"][0]["color"];
  EXPECT_NEAR(juice[0].get<float>(), 0.5725f, 1e-3f) << "the glass holds the lime juice";
  EXPECT_EQ(juice[3].get<float>(), 1.0f);
  EXPECT_EQ(alpha(*byName(cooked, "Juice")), 0.0f) << "the jug poured it all";
  EXPECT_TRUE(near(*byName(cooked, "JuicerJug"), 4.031f, 0.299f)) << "the jug went home";
  EXPECT_TRUE(near(*byName(cooked, "Teapot"), -3.077f, -2.35f)) << "the teapot went home";
  EXPECT_EQ((*byName(cooked, "GlassPot"))["parent"], "Kitchen/SinkCabinet/Sink/Point");
  EXPECT_NEAR((*byName(cooked, "PotWater"))["localScale"][1].get<float>(), 1.131383f, 1e-4f) << "the pot is full";
  EXPECT_EQ(logged(cooked, "asdf"), 1) << "the tea was poured";
  EXPECT_EQ(logged(cooked, "Log1"), 1) << "the log went into the fire";
  EXPECT_GE(logged(cooked, "Frige_Food18"), 1) << "the apple went into the juicer";

  // Back from the room selection: the listed things are where they were left.
  const Json back = read("state.json");
  EXPECT_EQ(back["scene"], "KitchenScene");
  EXPECT_EQ((*byName(back, "Meat"))["parent"], "Kitchen/Fridge/Freezer/Point1");
  EXPECT_EQ((*byName(back, "GlassPot"))["parent"], "Kitchen/SinkCabinet/Sink/Point");
  EXPECT_NEAR((*byName(back, "PotWater"))["localScale"][1].get<float>(), 1.131383f, 1e-4f)
      << "the pot in the sink fills again when the room comes back";
  EXPECT_TRUE(near(*byName(back, "JuicerJug"), 4.031f, 0.299f));
  EXPECT_TRUE(near(*byName(back, "Teapot"), -3.077f, -2.35f));
  EXPECT_TRUE(near(*byName(back, "Glass1"), 4.95f, 0.3f));
  EXPECT_EQ((*byName(back, "Teapot"))["localScale"][0].get<float>(), 0.55f) << "home at its own size";
  // Searching backwards from position 0 can match only at the very front, so the result is 0 when
  // the parent's path begins with the prefix and npos otherwise. Point1 and Point2 both pass: a
  // log must be in the basket, whichever point it took.
  for (const char* log : {"Log1", "Log2"})
    EXPECT_EQ((*byName(back, log))["parent"].get<std::string>().rfind("Kitchen/LogBasket/Point", 0), 0u) << log;
}

}  // namespace
}  // namespace mh
