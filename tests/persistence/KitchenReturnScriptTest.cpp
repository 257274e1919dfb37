// The kitchen remembers, through the real game: a script moves things and switches the lamp on,
// leaves through the door to the room selection and comes back in through the kitchen's picture
// there; one second into the new visit the kitchen looks as it was left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/Screenshot.h"
#include "support/RunProgram.h"
#include "support/TempPath.h"

namespace mh {
namespace {

namespace fs = std::filesystem;

class KitchenReturnScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-kitchen-return");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  PixelImage picture(const std::string& name) {
    PixelImage image;
    EXPECT_EQ(loadPng(dir / name, image), "") << name;
    return image;
  }
  nlohmann::json dump(const std::string& name) {
    nlohmann::json state;
    std::ifstream(dir / name) >> state;
    return state;
  }

  fs::path dir;
};

// Pixels of two pictures that differ by more than a rounding of the colours.
int differingPixels(const PixelImage& a, const PixelImage& b) {
  int differing = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
    int most = 0;
    for (std::size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
    differing += most > 8;
  }
  return differing;
}

TEST_F(KitchenReturnScript, AfterTheOneSecondLoadTheKitchenLooksAsItWasLeft) {
  const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "kitchen_return.txt";
  const test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                                "' --headless --scene KitchenScene --script '" + script.string() +
                                                "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(dump("away.json")["scene"], "Selection");
  EXPECT_TRUE(fs::exists(dir / "data" / "KitchenScene.dat"));
  const nlohmann::json back = dump("state.json");
  ASSERT_EQ(back["scene"], "KitchenScene");

  const PixelImage before = picture("kitchen-before-leaving.png");
  const PixelImage loading = picture("kitchen-back-loading.png");
  const PixelImage after = picture("kitchen-back.png");
  ASSERT_EQ(before.width, after.width);
  ASSERT_EQ(before.height, after.height);
  const int pixels = before.width * before.height;
  // Half a second in, the kitchen still stands as authored, at its left; a second in, the saved
  // kitchen is back. Only the duck's string may lie a pixel or two otherwise.
  EXPECT_GT(differingPixels(before, loading), pixels / 4);
  EXPECT_LT(differingPixels(before, after), pixels / 1000);
}

}  // namespace
}  // namespace mh
