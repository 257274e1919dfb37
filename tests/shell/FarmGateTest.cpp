/*
 * Taps the signposts and the farm gate and checks that each leads through the loading screen to
 * the right scene. A tap brings its target into view, presses the middle of its collider and lets
 * go; frames then run until the wanted scene is active or the time is up. The signpost test uses
 * the game's own scenes, while the gate stands alone in a small scene with a camera.
 */
#include "shell/FarmGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/KitchenFixture.h"
#include "core/camera/CameraController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "shell/LoadingScene.h"
#include "support/TempDataFolder.h"

namespace mh::test {
namespace {

class Gate : public InteractionTest {
 protected:
  // A signpost saves the scene it leaves: into a folder of this test's own.
  TempDataFolder data{"mh-farm-gate"};

  void SetUp() override {
    InteractionTest::SetUp();
    // The waits below count game time frame by frame, and a read on another thread would not keep
    // step with them.
    world.scenes().setReadInBackground(false);
  }
  void tapObject(const std::string& path) {
    GameObject& o = object(path);
    const Bounds b = o.getComponent<Collider2D>()->bounds();
    // Bring it into view first: the signposts stand at the scene's edges.
    Transform& camera = world.mainCamera()->transform();
    // The camera follows the target only as far as 3 units from the middle: a sign at x 8 is
    // tapped with the camera at x 3.
    camera.setPosition({std::clamp(b.center.x, -3.0f, 3.0f), 0, -10});
    press(b.center);
    release();
  }
  // Running out of time is not a failure here, so callers check the active scene afterwards.
  void waitFor(const std::string& scene, float seconds) {
    for (float t = 0; t < seconds && world.scenes().activeSceneName() != scene; t += kFrame) world.frame(kFrame);
  }
};

TEST_F(Gate, ASignpostLeadsThroughTheLoadingScreenToItsScene) {
  const struct {
    const char* from;
    const char* sign;
    const char* to;
  } rows[] = {
      // The ring of signposts, each way round.
      {"3.CropFieldScene", "Field/SignNext", "4.FarmHouseScene"},
      {"4.FarmHouseScene", "Garden/SignNext", "8.HenShedOutdoorScene"},
      {"8.HenShedOutdoorScene", "Run/SignNext", "7.HenShedIndoor"},
      {"7.HenShedIndoor", "Shed/SignNext", "6.HorseStableScene"},
      {"6.HorseStableScene", "Stable/SignNext", "5.CowBarnScene"},
      {"5.CowBarnScene", "Yard/SignNext", "3.CropFieldScene"},
      {"3.CropFieldScene", "Field/SignBack", "5.CowBarnScene"},
      {"5.CowBarnScene", "Yard/SignBack", "6.HorseStableScene"},
      {"6.HorseStableScene", "Stable/SignBack", "7.HenShedIndoor"},
      {"7.HenShedIndoor", "Shed/SignBack", "8.HenShedOutdoorScene"},
      {"8.HenShedOutdoorScene", "Run/SignBack", "4.FarmHouseScene"},
      {"4.FarmHouseScene", "Garden/SignBack", "3.CropFieldScene"},
  };
  // Every row loads its own starting scene, so a row does not depend on where the one before it
  // ended.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.from);
    ASSERT_EQ(world.scenes().loadNow(row.from), std::vector<std::string>{});
    wait(1.5f);  // the curtain opens first; until then it takes the touches
    tapObject(row.sign);
    EXPECT_FALSE(CameraController::stop) << "the tap let go of the camera";
    // The two waits are apart so that the loading screen itself is seen. A sign that jumped
    // straight to its scene would fail the check between them.
    waitFor(std::string(LoadingScene::kSceneName), 1.0f);
    EXPECT_EQ(world.scenes().activeSceneName(), LoadingScene::kSceneName);
    waitFor(row.to, 4.0f);
    EXPECT_EQ(world.scenes().activeSceneName(), row.to) << "after the bar";
  }
}

TEST_F(Gate, TheGateOntoTheFarmLeadsToTheCropField) {
  loadScene(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"template": "Farm/Gate", "position": [0, -1]}]})");
  tapObject("FarmGate");
  // Entry 2 of the loading table is the crop field. The number is checked before the wait, while
  // the loading screen still has to use it.
  EXPECT_EQ(LoadingScene::SceneNumber, 2);
  waitFor("3.CropFieldScene", 5.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), "3.CropFieldScene");
}

}  // namespace
}  // namespace mh::test
