// Each mini-game's tour, played through the game as its header says to run it: from the reveal
// to the Next button and on to the room selection, with its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace mh {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Tour {
  const char* script;
  const char* scene;
  // Pasted straight after --headless in the command, so a non-empty value must begin with a space.
  const char* options;
  // How many children ItemsPick must have at the end if the game stays active; 0 for the kitchen,
  // which has nothing to match.
  int pieces;
  std::vector<const char*> pictures;
};

const Tour kTours[] = {
    {"bedroomgame_tour.txt", "BedroomMiniGame", "", 6,
     {"bedroomgame-reveal.png", "bedroomgame-title.png", "bedroomgame-carry.png", "bedroomgame-match.png",
      "bedroomgame-celebration.png", "bedroomgame-end.png", "bedroomgame-selection.png"}},
    {"officegame_tour.txt", "OfficeMiniGame", " --network online", 13,
     {"officegame-start.png", "officegame-title.png", "officegame-carry.png", "officegame-match.png",
      "officegame-celebration.png", "officegame-end.png", "officegame-later.png", "officegame-selection.png"}},
    {"kitchengame_tour.txt", "KitchenMiniGame", "", 0,
     {"kitchengame-start.png", "kitchengame-title.png", "kitchengame-buttons.png", "kitchengame-walking.png",
      "kitchengame-halfway.png", "kitchengame-goal.png", "kitchengame-celebration.png", "kitchengame-end.png",
      "kitchengame-selection.png"}},
};

// Counts direct children only: the parent text must equal the given one exactly, so an object
// deeper down, whose parent has a longer path, is left out.
int childrenOf(const Json& state, const std::string& parent) {
  int count = 0;
  for (const auto& o : state["objects"])
    if (o["parent"] == parent) ++count;
  return count;
}

class MiniGameTour : public ::testing::TestWithParam<Tour> {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath(std::string("mh-tour-") + GetParam().scene);
    // Pictures are checked only for being there, so one left by an earlier run would pass for a
    // new one if the folder were not emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_P(MiniGameTour, PlaysFromTheRevealToTheRoomSelection) {
  const Tour& t = GetParam();
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / t.script;
  // The cd makes the relative state.json and the pictures land in this test's own folder, and the
  // data folder inside it keeps saved settings of other runs out. The quotes keep paths with
  // spaces whole.
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless" + t.options + " --scene " + t.scene + " --script '" +
                                                script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* picture : t.pictures) EXPECT_TRUE(fs::exists(dir / picture)) << picture;
  Json state;
  std::ifstream(dir / "state.json") >> state;
  // The dump then describes the Selection scene, so neither the pieces nor the failed load could
  // be looked for in it.
  if (state["scene"] == "Selection") return;  // Next shows only once every piece is in
  // While the room selection is still to be built, the game stays, finished, and says it tried.
  EXPECT_EQ(state["scene"], t.scene);
  EXPECT_EQ(childrenOf(state, "ItemsPick"), t.pieces);
  int tried = 0;
  // Each log line holding the message adds one. The total must be exactly 1: 0 means Next asked
  // for nothing, 2 that one tap asked twice.
  for (const auto& line : state["log"]) tried += line.get<std::string>().find("Scene Selection could not") != std::string::npos;
  EXPECT_EQ(tried, 1);
}

// The scene name becomes the test's name, so each tour needs a different scene, spelled with
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Games, MiniGameTour, ::testing::ValuesIn(kTours),
                         [](const ::testing::TestParamInfo<Tour>& param) { return std::string(param.param.scene); });

}  // namespace
}  // namespace mh
