// The characters' flow script played by the real game in the kitchen: Mum seated at the table
// with the apple in her hand, Dad in front of her and then dressed at the mirror, both put back
// into the bar.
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

class CharacterFlowScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-character-flow");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the real game on the script from inside `dir`, where the pictures are written.
  int run(std::string& output) {
    const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "characters_flow.txt";
    test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                            "' --headless --scene KitchenScene --script '" + script.string() +
                                            "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
    output += run.output;
    return run.exitCode;
  }
  static const nlohmann::json* find(const nlohmann::json& dump, const std::string& suffix) {
    for (const auto& o : dump["objects"]) {
      const std::string path = o["path"];
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) return &o;
    }
    return nullptr;
  }

  fs::path dir;
};

TEST_F(CharacterFlowScript, BothEndBackInTheBarDadNewlyDressedAndTheAppleHome) {
  std::string output;
  ASSERT_EQ(run(output), 0) << output;
  for (int step = 1; step <= 7; ++step) {
    bool found = false;
    for (const auto& entry : fs::directory_iterator(dir))
      found = found || entry.path().filename().string().starts_with("characters-" + std::to_string(step) + "-");
    EXPECT_TRUE(found) << "no picture of step " << step;
  }

  nlohmann::json state;
  std::ifstream(dir / "state.json") >> state;
  for (const char* name : {"/Mum", "/Dad"}) {
    const auto* c = find(state, name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ((*c)["parent"].get<std::string>().rfind("Characters/CharacterBar/Point", 0), 0u) << name << " in the bar";
  }
  const auto* worn = find(state, "/Dad/Dress_2");
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE((*worn)["active"].get<bool>()) << "dressed in his next outfit at the mirror";
  EXPECT_NE(find(state, "Kitchen/Table/Plate/Point1/Apple"), nullptr) << "the apple went home with Mum into the bar";

  // Mum onto the chair, the apple into her hand, Dad onto the mirror's spot; nothing fell back.
  int intoAnArea = 0, fellBack = 0;
  for (const auto& line : state["log"]) {
    intoAnArea += line == "Object is dragged inside an area";
    fellBack += line == "Resetting the Character Position.";
  }
  EXPECT_EQ(intoAnArea, 3);
  EXPECT_EQ(fellBack, 0);
}

}  // namespace
}  // namespace mh
