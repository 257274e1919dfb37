// The gaming room's scripts in tools/, run by the real game as the README tells: each plays to
// its end, takes its pictures and leaves the scene as it says.
#include <gtest/gtest.h>

#include <algorithm>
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

const Json* objectAt(const Json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

Json fieldOf(const Json& dump, const std::string& path, const std::string& type, const std::string& name) {
  if (const Json* o = objectAt(dump, path))
    for (const auto& c : (*o)["components"])
      if (c["type"] == type) return c["fields"].value(name, Json());
  return Json();
}

int logged(const Json& dump, const std::string& line) {
  return static_cast<int>(std::count(dump["log"].begin(), dump["log"].end(), line));
}

struct ScriptCase {
  const char* script;
  const char* scene;
  std::vector<const char*> pictures;
  std::function<void(const Json&)> check;
};

const ScriptCase kCases[] = {
    {"ballgame_play.txt",
     "GamingRoomMiniGame",
     {"ballgame-title.png", "ballgame-ready.png", "ballgame-aiming.png", "ballgame-flying.png",
      "ballgame-first-point.png", "ballgame-second-ball.png", "ballgame-fifth-point.png", "ballgame-next.png"},
     [](const Json& d) {
       for (int k = 1; k <= 5; ++k) EXPECT_EQ(logged(d, "Ball Stike is " + std::to_string(k)), 1) << "point " << k;
       EXPECT_EQ(logged(d, "Ball Stike is 6"), 0);
       EXPECT_EQ(logged(d, "Next Button Show"), 1);
       EXPECT_TRUE(objectAt(d, "Canvas/Next")->at("active").get<bool>());
       EXPECT_EQ(objectAt(d, "ScoreBall5")->at("localScale")[0], 1);
       EXPECT_EQ(fieldOf(d, "Ball", "BallController", "shoot"), true);
     }},
};

class GamingRoomScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(GamingRoomScript, PlaysToItsEndAndLeavesTheSceneAsItSays) {
  if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
  const ScriptCase& c = GetParam();
  const fs::path dir = test::processTempPath(std::string("mh-gaming-") + c.script);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / c.script;
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene " + c.scene + " --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* picture : c.pictures) EXPECT_TRUE(fs::exists(dir / picture)) << picture;
  Json state;
  std::ifstream(dir / "state.json") >> state;
  c.check(state);
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GamingRoomScript, ::testing::ValuesIn(kCases), [](const auto& p) {
  std::string name = p.param.script;
  name = name.substr(0, name.find('.'));
  std::erase(name, '_');
  return name;
});

}  // namespace
}  // namespace mh
