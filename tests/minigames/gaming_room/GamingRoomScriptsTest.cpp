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

// Returns a pointer into `dump`, valid only while that document lives and is unchanged, or null
// when no object has exactly this path.
const Json* objectAt(const Json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

// Gives a JSON null when the object, the component or the field is missing, so a comparison with
// an expected value fails plainly. With several components of one type, the first decides.
Json fieldOf(const Json& dump, const std::string& path, const std::string& type, const std::string& name) {
  if (const Json* o = objectAt(dump, path))
    for (const auto& c : (*o)["components"])
      if (c["type"] == type) return c["fields"].value(name, Json());
  return Json();
}

// Counts whole lines that are equal to `line`, so "Ball Stike is 1" would not match "Ball Stike is
// 10".
int logged(const Json& dump, const std::string& line) {
  return static_cast<int>(std::count(dump["log"].begin(), dump["log"].end(), line));
}

// A missing or malformed file makes the parser throw, which fails the test that asked for it.
Json readJson(const fs::path& file) {
  Json j;
  std::ifstream(file) >> j;
  return j;
}

struct ScriptCase {
  const char* script;
  const char* scene;
  std::vector<const char*> pictures;
  // The state at the end, and the folder the script ran in (with what it wrote).
  std::function<void(const Json&, const fs::path&)> check;
};

// Each row names a script, the scene it starts in, the pictures it must leave behind and a check
// on the final dump. A new script needs only a new row.
const ScriptCase kCases[] = {
    {"ballgame_play.txt",
     "GamingRoomMiniGame",
     {"ballgame-title.png", "ballgame-ready.png", "ballgame-aiming.png", "ballgame-flying.png",
      "ballgame-first-point.png", "ballgame-second-ball.png", "ballgame-fifth-point.png", "ballgame-next.png"},
     [](const Json& d, const fs::path&) {
       for (int k = 1; k <= 5; ++k) EXPECT_EQ(logged(d, "Ball Stike is " + std::to_string(k)), 1) << "point " << k;
       EXPECT_EQ(logged(d, "Ball Stike is 6"), 0);
       EXPECT_EQ(logged(d, "Next Button Show"), 1);
       EXPECT_TRUE(objectAt(d, "Canvas/Next")->at("active").get<bool>());
       EXPECT_EQ(objectAt(d, "ScoreBall5")->at("localScale")[0], 1);
       // Still true at the end because the fifth point stops the reloads, so no fresh ball has
       // replaced the thrown one.
       EXPECT_EQ(fieldOf(d, "Ball", "BallController", "shoot"), true);
     }},
    {"playground_play.txt",
     "PlayGround",
     {"playground-middle.png", "playground-speaker-and-disco.png", "playground-computer-first-picture.png",
      "playground-computer-third-picture.png", "playground-plane-swinging.png", "playground-chest-open.png",
      "playground-block-on-the-floor.png", "playground-right-swinging.png", "playground-mum-on-the-couch.png",
      "playground-to-the-ball-game.png"},
     [](const Json& end, const fs::path& dir) {
       // It ends in the ball game, the room saved on the way out.
       EXPECT_EQ(end["scene"], "GamingRoomMiniGame");
       EXPECT_TRUE(fs::exists(dir / "data" / "PlayGround.dat"));
       // By the end the ball game is the loaded scene, so the room's objects are read from a
       // second dump that the script wrote while the room was still there.
       const Json room = readJson(dir / "playground-state.json");
       EXPECT_EQ(fieldOf(room, "Playroom/Speaker", "SpeakerSound", "SoundStp"), 1);
       EXPECT_TRUE(objectAt(room, "Playroom/DiscoLights")->at("active").get<bool>());
       EXPECT_EQ(fieldOf(room, "Playroom/Desk/Monitor/CamputerScreen1", "GamingRoom", "PicturesCount"), 3);
       EXPECT_EQ(fieldOf(room, "Playroom/ToyChest", "LockerObject", "currentState"), 0) << "open";
       // The block's path runs through its parents, so once it is moved out of the chest nothing
       // is found under the old one.
       EXPECT_EQ(objectAt(room, "Playroom/ToyChest/Inside/Point1/Block1"), nullptr) << "the star block came out";
       EXPECT_NE(objectAt(room, "Playroom/Couch/Spot/Mum"), nullptr) << "Mum lies on the couch";
       for (const char* toy : {"Playroom/RodPicker1", "Playroom/RodPicker2", "Playroom/BoxingBag"})
         EXPECT_NEAR(objectAt(room, toy)->at("localEulerAngles")[2].get<float>(), 0.0f, 1e-3f) << toy << " swung home";
     }},
};

class GamingRoomScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(GamingRoomScript, PlaysToItsEndAndLeavesTheSceneAsItSays) {
  if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
  const ScriptCase& c = GetParam();
  // Each script has a folder of its own, emptied first, so pictures from an earlier run cannot
  // pass for new ones.
  const fs::path dir = test::processTempPath(std::string("mh-gaming-") + c.script);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / c.script;
  // The game is started from inside the folder, so relative names such as state.json land there.
  // The quotes keep paths with spaces whole.
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene " + c.scene + " --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  // A failed run ends the test here and prints the game's output; the folder then stays on disk,
  // as the removal at the end is not reached.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const char* picture : c.pictures) EXPECT_TRUE(fs::exists(dir / picture)) << picture;
  c.check(readJson(dir / "state.json"), dir);
  fs::remove_all(dir);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the extension goes,
// and the underscores are dropped too: ballgame_play.txt becomes ballgameplay.
INSTANTIATE_TEST_SUITE_P(Scripts, GamingRoomScript, ::testing::ValuesIn(kCases), [](const auto& p) {
  std::string name = p.param.script;
  name = name.substr(0, name.find('.'));
  std::erase(name, '_');
  return name;
});

}  // namespace
}  // namespace mh
