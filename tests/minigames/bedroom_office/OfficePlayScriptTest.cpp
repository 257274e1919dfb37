// The office played through the real game by its script: the computer steps through its screens,
// the lamp goes on and the printer prints, a drawing from the paper tray is pinned on the
// noticeboard, a file comes out of the filing cabinet, Dad sits at the desk and Mum in the
// visitor's chair; out through the door and back in, all of that is as it was left but the
// computer's screen, which starts out dark on every visit.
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

class OfficePlayScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-office-play");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  nlohmann::json dump(const std::string& name) {
    nlohmann::json state;
    std::ifstream(dir / name) >> state;
    return state;
  }
  static const nlohmann::json& named(const nlohmann::json& state, const std::string& name) {
    for (const nlohmann::json& o : state["objects"])
      if (o["name"] == name) return o;
    static const nlohmann::json none;
    ADD_FAILURE() << "no object " << name;
    return none;
  }
  static const nlohmann::json& component(const nlohmann::json& o, const std::string& type) {
    for (const nlohmann::json& c : o["components"])
      if (c["type"] == type) return c["fields"];
    static const nlohmann::json none;
    ADD_FAILURE() << o["path"] << " has no " << type;
    return none;
  }

  fs::path dir;
};

TEST_F(OfficePlayScript, TheDrawingTheFileTheLampThePrinterAndTheFamilyComeBackAsLeft) {
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "office_play.txt";
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene OfficeScene --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const nlohmann::json before = dump("office-before-leaving.json");
  EXPECT_EQ(component(named(before, "ComputerScreen"), "SpriteRenderer")["sprite"], "OfficeScene/ScreenSpace")
      << "three clicks on the computer: the third screen";
  EXPECT_EQ(component(named(before, "Camputer"), "LCDController")["count"], 3);
  EXPECT_EQ(named(before, "Light")["active"], true) << "the desk lamp is on";
  EXPECT_EQ(component(named(before, "Printer"), "SpriteRenderer")["sprite"], "OfficeScene/PrinterSun");

  EXPECT_EQ(dump("office-away.json")["scene"], "Selection");
  const nlohmann::json back = dump("state.json");
  ASSERT_EQ(back["scene"], "OfficeScene");
  for (const nlohmann::json* state : {&before, &back}) {
    SCOPED_TRACE(state == &before ? "before leaving" : "back in");
    EXPECT_EQ(named(*state, "DrawingSun")["parent"], "Office/Noticeboard/Point2") << "pinned on the noticeboard";
    EXPECT_EQ(named(*state, "FileYellow")["parent"], nullptr) << "out of its drawer, on the floor";
    EXPECT_EQ(named(*state, "Dad")["parent"], "Office/DeskChair/Seat/Point1") << "at the desk";
    EXPECT_EQ(named(*state, "Mum")["parent"], "Office/ArmChair/Seat/Point1");
  }
  EXPECT_EQ(named(back, "Light")["active"], true) << "the lamp's switch is saved";
  EXPECT_EQ(component(named(back, "Printer"), "SpriteRenderer")["sprite"], "OfficeScene/PrinterSun");
  EXPECT_EQ(named(back, "ComputerScreen")["renderers"][0]["color"][3], 0.0) << "the screen starts out dark";
}

}  // namespace
}  // namespace mh
