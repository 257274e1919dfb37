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

// Screen pixel of a world point with the kitchen's camera at its start (x 0, orthographic size 3).
Vec2 kitchenScreen(float x, float y) {
  const float halfWidth = 3.0f * 1360.0f / 768.0f;
  return {(x / halfWidth + 1.0f) * 680.0f, (y / 3.0f + 1.0f) * 384.0f};
}

int difference(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class KitchenFlowScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::kChildProcesses) GTEST_SKIP() << "runs the game as a child process";
    dir = test::processTempPath("mh-kitchen-flow");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the real game on the script from inside `dir`, where the pictures are written.
  int run(std::string& output) {
    const fs::path script = fs::path(MH_SOURCE_DIR) / "tools" / "kitchen_flow.txt";
    test::ProgramRun run = test::runProgram("cd '" + dir.string() + "' && '" + MH_EXECUTABLE +
                                            "' --headless --scene KitchenScene --script '" + script.string() +
                                            "' --dump state.json --data-dir '" + (dir / "data").string() + "'");
    output += run.output;
    return run.exitCode;
  }
  PixelImage picture(const std::string& name) {
    PixelImage image;
    EXPECT_EQ(loadPng(dir / name, image), "") << name;
    return image;
  }
  static const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
      if (o["path"] == path) return &o;
    return nullptr;
  }

  fs::path dir;
};

TEST_F(KitchenFlowScript, TheMeatEndsInThePanDrawnInFrontOfIt) {
  std::string output;
  ASSERT_EQ(run(output), 0) << output;

  nlohmann::json state;
  std::ifstream(dir / "state.json") >> state;
  const auto* meat = object(state, "Kitchen/Cooker/Pan/Point2/Meat");
  const auto* pan = object(state, "Kitchen/Cooker/Pan");
  ASSERT_NE(meat, nullptr) << "the meat is not on the pan's nearer point";
  ASSERT_NE(pan, nullptr);
  EXPECT_EQ(object(state, "Kitchen/Cupboard/Point3/Meat"), nullptr);
  const auto& meatSprite = (*meat)["renderers"][0];
  const auto& panSprite = (*pan)["renderers"][0];
  EXPECT_EQ(meatSprite["sortingLayer"], panSprite["sortingLayer"]);
  EXPECT_EQ(meatSprite["sortingOrder"].get<int>(), panSprite["sortingOrder"].get<int>() + 1);
  EXPECT_EQ((*meat)["localPosition"], nlohmann::json::array({0, 0, 0}));
  EXPECT_EQ((*meat)["localScale"], nlohmann::json::array({1, 1, 1}));
  const auto& log = state["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "Object is dragged inside an area"), log.end());

  // The meat is drawn at full size, upright, in both pictures: the pixel at its centre on the
  // cupboard before is the pixel at its centre in the pan after, where the pan showed before.
  const PixelImage before = picture("before.png");
  const PixelImage after = picture("after.png");
  ASSERT_EQ(after.width, 1360);
  // The middle of the meat's drawing, 0.285 above where it stands: on the cupboard's third
  // point, then on the pan's second.
  const Vec2 onCupboard = kitchenScreen(-3.25f, 0.905f);
  const Vec2 inPan = kitchenScreen(0.69f, 1.275f);
  // Points inside the flat pink of the meat, clear of its highlight stripes.
  for (const Vec2 offset : {Vec2(0, 0), Vec2(10, -8), Vec2(-20, 0), Vec2(0, -15)}) {
    const Rgba8 meatBefore = before.atCanvas(onCupboard.x + offset.x, onCupboard.y + offset.y);
    const Rgba8 meatAfter = after.atCanvas(inPan.x + offset.x, inPan.y + offset.y);
    const Rgba8 panBefore = before.atCanvas(inPan.x + offset.x, inPan.y + offset.y);
    const Rgba8 cupboardAfter = after.atCanvas(onCupboard.x + offset.x, onCupboard.y + offset.y);
    EXPECT_LE(difference(meatBefore, meatAfter), 6) << "meat pixel at offset " << offset.x << "," << offset.y;
    EXPECT_GE(difference(panBefore, meatAfter), 60) << "the pan no longer shows there";
    EXPECT_GE(difference(meatBefore, cupboardAfter), 60) << "the meat left the cupboard";
  }
  EXPECT_TRUE(fs::exists(dir / "held.png"));
}

}  // namespace
}  // namespace mh
