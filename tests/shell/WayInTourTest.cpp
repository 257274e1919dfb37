// The way in, walked through the real game by its tour script: the menu, Play, the selection,
// the kitchen, the back key out step by step to the exit question, No, and the grown-ups' panel
// whose yes to personalised ads waits at the parental gate.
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

class WayInTour : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-way-in-tour");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  nlohmann::json dump(const std::string& name) {
    nlohmann::json state;
    std::ifstream(dir / name) >> state;
    return state;
  }
  static const nlohmann::json* objectAt(const nlohmann::json& state, const std::string& path) {
    for (const auto& o : state["objects"])
      if (o["path"] == path) return &o;
    return nullptr;
  }
  static bool active(const nlohmann::json& state, const std::string& path) {
    const nlohmann::json* o = objectAt(state, path);
    return o && (*o)["activeInHierarchy"].get<bool>();
  }

  fs::path dir;
};

TEST_F(WayInTour, TheBackKeyWalksOutOneScreenAtATimeAndNoStaysInTheGame) {
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "wayin_tour.txt";
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE + "' --headless --script '" +
                                                script.string() + "' --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // With no --scene the game starts at the menu.
  EXPECT_EQ(dump("menu.json")["scene"], "MainMenu");
  EXPECT_EQ(dump("kitchen.json")["scene"], "KitchenScene");
  EXPECT_EQ(dump("selection-again.json")["scene"], "Selection");
  const nlohmann::json menu = dump("menu-again.json");
  EXPECT_EQ(menu["scene"], "MainMenu");
  EXPECT_FALSE(active(menu, "MainMenu/Exit/ExitCard")) << "the press that came back does not ask to leave";

  const nlohmann::json afterNo = dump("exit-no.json");
  EXPECT_EQ(afterNo["scene"], "MainMenu");
  EXPECT_FALSE(active(afterNo, "MainMenu/Exit/ExitCard"));
  EXPECT_TRUE(active(afterNo, "MainMenu/UI/Buttons/Play"));
  EXPECT_NE(afterNo["log"].dump().find("Exit Button Pressed"), std::string::npos);

  const nlohmann::json gate = dump("consent-gate.json");
  EXPECT_TRUE(active(gate, "MobAdsNetwork/ParentalGate/GatePanel")) << "a yes waits for a grown-up";
  EXPECT_EQ(gate["settings"]["ConsentSet"], 0);
  const nlohmann::json closed = dump("privacy-closed.json");
  EXPECT_FALSE(active(closed, "MainMenu/GrownUps/PrivacyPanel"));
  EXPECT_EQ(closed["settings"]["ConsentSet"], 0);
  for (const char* shot : {"menu.png", "selection.png", "selection-filling.png", "kitchen-from-selection.png",
                           "exit-question.png", "privacy-panel.png"})
    EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

}  // namespace
}  // namespace mh
