// The motion demo scene as a player sees it: a ball bouncing down, a pulsing star, sparks
// bursting, an arm reaching for a moving goal and a swaying star. Checked by the pixels of
// headless screenshots; with MH_SCREENSHOT_DIR set the frames are also written there as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Random.h"
#include "support/TestScene.h"

namespace mh {
namespace {

// With an orthographic size of 3 one world unit is 128 canvas pixels; (0, 0) is the centre.
Rgba8 atWorld(const PixelImage& image, Vec3 p) { return image.atCanvas(680 + p.x * 128, 384 + p.y * 128); }

bool isBackground(Rgba8 c) { return std::abs(c.r - 255) < 6 && std::abs(c.g - 244) < 6 && std::abs(c.b - 220) < 6; }

class MotionDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    Random::seed(1);
    ASSERT_EQ(world.scenes().loadNow("MotionDemo"), std::vector<std::string>{});
  }
  PixelImage shot(const std::string& name) {
    PixelImage image;
    EXPECT_EQ(renderScreenshot(world, image), "");
    if (const char* dir = std::getenv("MH_SCREENSHOT_DIR")) {
      EXPECT_EQ(saveScreenshot(world, std::filesystem::path(dir) / (name + ".png")), "");
    }
    return image;
  }
  Vec3 at(const char* path) { return ObjectPath::resolve(world, path)->transform().position(); }

  World world;
};

TEST_F(MotionDemoTest, TweensAndABurstShowOnScreen) {
  test::runFrames(world, 1);
  const PixelImage start = shot("motion-0.00s");
  EXPECT_FALSE(isBackground(atWorld(start, at("Ball"))));
  const Vec3 ballStart = at("Ball");

  test::runFrames(world, 11);  // 0.2 s: the burst is out
  const PixelImage burst = shot("motion-0.20s");
  auto* sparks = ObjectPath::resolve(world, "Sparks")->getComponent<ParticleSystem>();
  ASSERT_EQ(sparks->particleCount(), 40);
  int sparkPixels = 0;
  for (const Particle& p : sparks->particles())
    if (!isBackground(atWorld(burst, p.position))) ++sparkPixels;
  EXPECT_GT(sparkPixels, 30);

  test::runFrames(world, 48);  // 1.0 s
  const PixelImage later = shot("motion-1.00s");
  EXPECT_LT(at("Ball").y, ballStart.y - 2.0f);  // well on its way down
  EXPECT_FALSE(isBackground(atWorld(later, at("Ball"))));
  EXPECT_TRUE(isBackground(atWorld(later, ballStart)));
  // The arm has bent toward its goal.
  EXPECT_LT(glm::length(at("Arm/Upper/Lower/Hand") - at("Goal")), 0.3f);

  test::runFrames(world, 60);
  shot("motion-2.00s");
  EXPECT_GT(sparks->particleCount(), 0);  // the second burst
}

}  // namespace
}  // namespace mh
