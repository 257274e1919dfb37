/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its
 * printed text and the JSON state it dumps. Each test gets a fresh folder under its own name for
 * scripts, dumps and saved data, so no run finds what another left. A typical test writes a
 * script, runs the game with it, checks the exit code and only then reads the dump, which a failed
 * run may not have written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace {

namespace fs = std::filesystem;

using GameRun = mh::test::ProgramRun;

// Runs the real executable (or the game with the demo scenes' components), as a player's bug
// report or CI would.
GameRun runGame(const std::string& arguments, const char* executable = MH_EXECUTABLE) {
  return mh::test::runProgram(std::string(executable) + " " + arguments);
}

class HeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here keeps the test body from running, but TearDown still runs. dir_ is then empty,
    // and removing an empty path does nothing.
    if (!mh::test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir_ = mh::test::processTempPath("mh-headless-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, such as saved data that would change
    // how a scene starts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes a file below the test's folder, making its parent folders as needed. The stream is a
  // temporary that closes at the end of its statement, so the text is on disk before the game is
  // started.
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    return p;
  }
  static nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
  }
  // Finds an object by its full path in the scene, or gives null. The result points into the dump,
  // so the dump must outlive it.
  static const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
      if (o["path"] == path) return &o;
    return nullptr;
  }
  // Gives the first component of that type on the object, or null; like object(), it points into
  // the JSON passed in.
  static const nlohmann::json* component(const nlohmann::json& o, const std::string& type) {
    for (const auto& c : o["components"])
      if (c["type"] == type) return &c;
    return nullptr;
  }
  std::string dataDir() const { return "--data-dir " + (dir_ / "data").string(); }
  fs::path dir_;
};

TEST_F(HeadlessRun, TheDumpShowsWhatTheScriptDid) {
  // The button sits at world (-3, 0): screen x = (−3/5.3125 + 1) × 680 = 296, y = 384.
  const fs::path script = write("s.txt", "wait 0.1\ntap 296 384\nwait 1.2\ndump " + (dir_ / "mid.json").string() + "\n");
  // The dump asked for on the command line shows the end of the run, while the script's own dump
  // command writes mid.json along the way.
  const fs::path dump = dir_ / "out.json";
  const GameRun r = runGame("--headless --scene RuntimeDemo --script " + script.string() + " --dump " + dump.string() + " " + dataDir(),
                            MH_DEMO_EXECUTABLE);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto state = readJson(dump);
  EXPECT_EQ(state["scene"], "RuntimeDemo");
  // Half the view's height; times the aspect of 1.7708334 it gives the 5.3125 units of half width
  // used above to place the tap.
  EXPECT_EQ(state["camera"]["orthographicSize"], 3);
  EXPECT_FLOAT_EQ(state["camera"]["aspect"].get<float>(), 1.7708334f);

  const auto* button = object(state, "Room/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ((*button)["parent"], "Room");
  EXPECT_FLOAT_EQ((*button)["localPosition"][0].get<float>(), -2.5f) << "moved by the press on its collider";
  // One tap is a press and a release on the same button, so each count must be exactly 1.
  EXPECT_EQ((*component(*button, "PressMover"))["fields"]["presses"], 1);
  EXPECT_EQ((*component(*button, "PressMover"))["fields"]["clicks"], 1);

  const auto* basket = object(state, "Room/Basket");
  ASSERT_NE(basket, nullptr);
  EXPECT_EQ((*component(*basket, "TriggerCounter"))["fields"]["enters"], 1) << "the falling ball entered";

  const auto* sleeper = object(state, "Room/Sleeper");
  // The script waits 1.2 seconds after the tap, which gives the routine time to finish its own
  // wait and move.
  EXPECT_EQ((*component(*sleeper, "WaitThenMove"))["fields"]["resumed"], true);
  EXPECT_FLOAT_EQ((*sleeper)["position"][1].get<float>(), -2.0f);

  const auto& log = state["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "Routine resumed after its wait"), log.end());
  EXPECT_TRUE(fs::exists(dir_ / "mid.json"));
}

// Works on a copy of the scene in an assets folder of its own, with one field name misspelt, so
// the real file stays as it is.
TEST_F(HeadlessRun, ABrokenSceneFileNamesTheFileTheObjectAndTheField) {
  const fs::path assets = dir_ / "assets";
  fs::create_directories(assets / "scenes");
  std::ifstream original(std::string(MH_ASSETS_DIR) + "/scenes/RuntimeDemo.json");
  std::stringstream text;
  text << original.rdbuf();
  std::string scene = text.str();
  const std::string good = "\"step\"";
  // If the scene ever loses this field, find gives npos and replace throws, so the test fails
  // instead of running an unbroken scene.
  scene.replace(scene.find(good), good.size(), "\"stepp\"");
  write("assets/scenes/RuntimeDemo.json", scene);
  const GameRun r = runGame("--headless --scene RuntimeDemo --assets " + assets.string() + " " + dataDir(), MH_DEMO_EXECUTABLE);
  EXPECT_NE(r.exitCode, 0);
  // The message runs from the file to the object's path, then the component and field, then the
  // reason, so a scene's writer can go straight to the spot.
  EXPECT_NE(r.output.find((assets / "scenes" / "RuntimeDemo.json").string() + ": Room/Button: PressMover.stepp: unknown field"),
            std::string::npos)
      << r.output;
}

TEST_F(HeadlessRun, BadScriptLinesAndUnknownScenesFailWithAMessage) {
  // The first line is valid and the second is not, so the message has to carry the number 2.
  const fs::path script = write("bad.txt", "wait 1\nhop 3 4\n");
  GameRun r = runGame("--headless --scene RuntimeDemo --script " + script.string() + " " + dataDir(), MH_DEMO_EXECUTABLE);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find(script.string() + ":2: 'hop' is not a command"), std::string::npos) << r.output;
  r = runGame("--headless --scene NoSuchRoom " + dataDir());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("NoSuchRoom.json: cannot open the scene file"), std::string::npos) << r.output;
}


// What the game does with careless command lines and scripts, run as a player would run it.
TEST_F(HeadlessRun, CarelessCommandLinesFailWithOneLine) {
  // Each line here reads as a proper command, so the mistake comes out only when the third is
  // carried out and the scene Attic is not found.
  const fs::path walk = write("walk.txt", "load KitchenScene\nkey back\nload Attic\n");
  struct Case {
    std::string arguments;
    const char* mention;
  };
  const Case cases[] = {
      {"-headless", "long options take two dashes: --headless"},
      {"--headless --seconds 1e30", "'1e30' is not a time"},
      {"--headless --seed -1", "'-1' is not a whole number"},
      {"--headless --script " + dir_.string(), "is a folder"},
      {"--headless --script /dev/zero", "longer than"},
      {"--headless --script " + walk.string(), "script line 3: the scene Attic could not be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const GameRun r = runGame(c.arguments + " " + dataDir());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find(c.mention), std::string::npos) << r.output;
    // Help text would bury the one line that says what was wrong.
    EXPECT_EQ(r.output.find("Usage:"), std::string::npos) << "no help text for a mistake";
  }
}

TEST_F(HeadlessRun, TheMonkeyPrintsItsSummaryAndPassesOnTheKitchen) {
  // A fixed seed and event count are given so that the summary can be checked word for word.
  const GameRun r = runGame("--headless --scene KitchenScene --monkey 4 --events 300 " + dataDir());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("monkey: seed 4, 300 events, "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("visited (KitchenScene"), std::string::npos) << r.output;
  // The comma and space before the 0 matter: without them, a summary with 10 breaks would match as
  // well.
  EXPECT_NE(r.output.find(", 0 invariant breaks"), std::string::npos) << r.output;
}

TEST_F(HeadlessRun, HelpNamesTheScenesKeysDataFolderAndSaveTool) {
  // The data folder is passed along so that the help must name the folder really in use and not
  // just a default.
  const GameRun r = runGame("--help --data-dir " + (dir_ / "data").string());
  EXPECT_EQ(r.exitCode, 0);
  for (const std::string& part : {std::string("KitchenScene"), std::string("Default scene: MainMenu"),
                                  std::string("F11"), std::string("Escape is the back key"),
                                  (dir_ / "data").string(), std::string("meadowhouse save show FILE")})
    EXPECT_NE(r.output.find(part), std::string::npos) << part;
}

}  // namespace

TEST_F(HeadlessRun, TheAdsOptionDecidesEveryAdLoad) {
  // The test panel's "Start ads" button, then time for the first loads and one retry.
  const fs::path script = write("ads.txt", "wait 0.1\ntap 300 494\nwait 3\n");
  // The empty option shows that ads fill by default. The slow case expects the manager's start-up
  // line but no loaded banner, as its loads outlast the script.
  struct Case {
    const char* option;
    const char* line;
    bool bannerLoaded;  // within the script's three seconds
  } cases[] = {
      {"", "HandleInterstitialLoaded event received", true},
      {"--ads fill", "RewardedAdLoaded event received", true},
      {"--ads fail", "HandleInterstitialFailedToLoad event received with message: No fill", false},
      {"--ads slow", "Package Name IS :com.meadowhouse.game", false},
  };
  for (const Case& c : cases) {
    // Every case writes to the same dump, so the fatal exit check below keeps a failed run from
    // being judged by the previous one's file.
    const fs::path dump = dir_ / "ads.json";
    const GameRun r = runGame("--headless --scene AdsTest " + std::string(c.option) + " --script " + script.string() +
                              " --dump " + dump.string() + " " + dataDir());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto log = readJson(dump)["log"];
    // Compares whole log lines, not beginnings, so the text in the table must match exactly.
    EXPECT_NE(std::find(log.begin(), log.end(), c.line), log.end()) << c.option;
    const bool bannerLoaded = std::find(log.begin(), log.end(), "HandleAdLoaded event received") != log.end();
    EXPECT_EQ(bannerLoaded, c.bannerLoaded) << c.option;
  }
  const GameRun bad = runGame("--headless --scene AdsTest --ads maybe");
  // A refused option value exits with 2, whereas the bad script and the unknown scene above exit
  // with 1.
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("--ads"), std::string::npos) << bad.output;
}
