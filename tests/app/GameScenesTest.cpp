// Every scene in the game's own assets folder, run by the real game as a player would see it
// after three seconds: it loads, and it draws a picture rather than one flat colour (a scene
// that lost its art, or test data that slipped into the game's folder, shows here).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/render/Screenshot.h"
#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace mh {
namespace {

namespace fs = std::filesystem;

// The share of the picture that its commonest colour covers (colours compared at 5 bits a
// channel, so soft gradients count as one).
double commonestColourShare(const PixelImage& image) {
  std::map<unsigned, size_t> counts;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
    ++counts[(unsigned(image.rgba[i]) >> 3) << 10 | (unsigned(image.rgba[i + 1]) >> 3) << 5 | (unsigned(image.rgba[i + 2]) >> 3)];
  size_t most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return image.rgba.empty() ? 1.0 : static_cast<double>(most) / static_cast<double>(image.rgba.size() / 4);
}

TEST(GameScenes, EachLoadsAndDrawsAPicture) {
  if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
  const fs::path dir = test::processTempPath("mh-game-scenes");
  fs::remove_all(dir);
  fs::create_directories(dir);
  int scenes = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(MH_GAME_ASSETS_DIR) / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    const std::string scene = entry.path().stem().string();
    SCOPED_TRACE(scene);
    ++scenes;
    const fs::path shot = dir / (scene + ".png");
    const test::ProgramRun run = test::runProgram(std::string(MH_EXECUTABLE) + " --headless --scene '" + scene +
                                                  "' --seconds 3 --screenshot '" + shot.string() + "' --data-dir '" +
                                                  (dir / "data").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    PixelImage picture;
    ASSERT_EQ(loadPng(shot, picture), "");
    EXPECT_LT(commonestColourShare(picture), 0.6) << "one colour covers most of the picture";
  }
  EXPECT_GT(scenes, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mh
