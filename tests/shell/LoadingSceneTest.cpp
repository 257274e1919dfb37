/*
 * Runs the loading screen frame by frame: the bar fills, the percentage and the icon follow it,
 * the fader turns, and the scene picked by LoadingScene::SceneNumber takes over. Most tests use a
 * temporary assets folder of empty rooms, so only the path from number to scene matters. Tests
 * that need the screen to stay use number 8, which has no scene. The last test loads the game's
 * own scenes instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/KitchenFixture.h"
#include "support/LogLines.h"
#include "support/TempPath.h"
#include "support/TestScene.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/LoadingScene.h"
#include "shell/ScreenFader.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

// A loading screen without art, with or without its fader.
std::string loadingScreen(bool withFader) {
  // The fader's piece carries its own trailing comma, so the list stays valid without it. The icon
  // starts at height 1.5 and depth 2 so a test can tell which of the two the walk along the bar
  // keeps.
  return std::string(R"({"objects": [)") +
         (withFader ? R"({"name": "Fader", "components": [{"type": "ScreenFader"}]},)" : "") +
         R"({"name": "Icon", "position": [0, 1.5, 2]},
    {"name": "Loading", "components": [{"type": "LoadingScene", "LoadingBar": "Canvas/Bar", "percentageText": "Canvas/Text",
      "iconToMove": "Icon", "startingPosition": -3, "endingPosition": 3}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": 2}]},
      {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";
}

// An assets folder of its own: the loading screen and the table's scenes as empty rooms, so
// the tests see where the bar leads whichever scenes the game holds today.
class Loading : public InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    Log::clear();
    root = processTempPath("mh-loading");
    // Clears what an interrupted run may have left, so that only the scenes written here can be
    // found.
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    writeScene("LoadingScene", loadingScreen(true));
    for (int n = 0; n < 8; ++n) writeScene(std::string(*LoadingScene::sceneFor(n)), R"({"objects": []})");
    AssetRoot::set(root);
    world.scenes().setReadInBackground(false);
  }
  void TearDown() override {
    // The asset root is shared by the whole process, so it goes back to the real folder before
    // this one is deleted.
    AssetRoot::set(MH_ASSETS_DIR);
    fs::remove_all(root);
  }
  void writeScene(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a scene load reads it. An existing scene of that name is replaced.
    std::ofstream(root / "scenes" / (name + ".json")) << text;
  }
  void startLoadingScreen() {
    ASSERT_EQ(world.scenes().loadNow("LoadingScene"), std::vector<std::string>{});
    // The pointer belongs to the loading scene and must not be used once another scene has taken
    // over.
    loading = world.findComponent<LoadingScene>();
    ASSERT_NE(loading, nullptr);
  }
  // Frames until the active scene is another one; -1 if it stays for `limit` frames.
  int framesUntilSceneChanges(int limit = 300) {
    const std::string from = world.scenes().activeSceneName();
    for (int frame = 1; frame <= limit; ++frame) {
      world.frame(kFrame);
      if (world.scenes().activeSceneName() != from) return frame;
    }
    return -1;
  }
  std::string percentage() { return loading->percentageText->text; }

  fs::path root;
  LoadingScene* loading = nullptr;
};

TEST_F(Loading, TheTableNamesEightScenesAndNothingElse) {
  struct Case {
    int number;
    const char* scene;
  };
  // The numbers count from 0 while the scene names count from 1, so number 2 gives
  // "3.CropFieldScene".
  for (const Case c : {Case{0, "1.MainScene"}, Case{1, "2.SelectionScene"}, Case{2, "3.CropFieldScene"},
                       Case{3, "4.FarmHouseScene"}, Case{4, "5.CowBarnScene"}, Case{5, "6.HorseStableScene"},
                       Case{6, "7.HenShedIndoor"}, Case{7, "8.HenShedOutdoorScene"}}) {
    ASSERT_TRUE(LoadingScene::sceneFor(c.number)) << c.number;
    EXPECT_EQ(*LoadingScene::sceneFor(c.number), c.scene);
  }
  // -1 and 8 are the nearest numbers on either side of the table.
  for (int number : {-1, 8, 1000}) EXPECT_FALSE(LoadingScene::sceneFor(number)) << number;
}

TEST_F(Loading, WithNoCallTheFullBarFadesAndLeadsToTheMenuOfTheTable) {
  startLoadingScreen();
  const int frames = framesUntilSceneChanges();
  EXPECT_EQ(world.scenes().activeSceneName(), "1.MainScene");
  // 0.6 per second fills the bar in 100 frames; the next frame asks for the scene, and the one
  // after swaps it in.
  EXPECT_GE(frames, 101);
  // The two spare frames allow for rounding when a hundred small steps are added up.
  EXPECT_LE(frames, 103);
  EXPECT_EQ(countLogged(".....................Loading The Desired Scene....................."), 1);
}

TEST_F(Loading, TheFullBarTurnsTheFaderTowardOpaqueOnce) {
  startLoadingScreen();
  ScreenFader* fader = ScreenFader::instance.get();
  ASSERT_NE(fader, nullptr);
  // The direction is checked before every frame, so a fader that turned early would be caught. The
  // loading scene is still active when the loop ends, which keeps the percentage readable.
  while (!loading->barFilled) {
    EXPECT_EQ(fader->FadingDirection, -1);
    world.frame(kFrame);
  }
  EXPECT_EQ(fader->FadingDirection, 1);
  EXPECT_EQ(percentage(), "Loading: 100%");
}

// The number is set at once but used only when the bar is full, so it has to outlive the change to
// the loading scene. The first wait ends on that scene and the second on the numbered one.
TEST_F(Loading, LoadSceneGoesThroughTheLoadingScreenToTheNumberedScene) {
  world.scenes().loadNow("1.MainScene");
  LoadingScene::LoadScene(7);
  EXPECT_EQ(LoadingScene::SceneNumber, 7);
  framesUntilSceneChanges();
  EXPECT_EQ(world.scenes().activeSceneName(), "LoadingScene");
  framesUntilSceneChanges();
  EXPECT_EQ(world.scenes().activeSceneName(), "8.HenShedOutdoorScene");
}

TEST_F(Loading, AnUnknownNumberLeavesThePlayerOnAFullBar) {
  LoadingScene::SceneNumber = 8;
  startLoadingScreen();
  // 240 frames are more than twice what the bar needs, so a scene change would have shown by then.
  EXPECT_EQ(framesUntilSceneChanges(240), -1);
  EXPECT_TRUE(loading->barFilled);
  EXPECT_EQ(percentage(), "Loading: 100%");
}

TEST_F(Loading, LongFramesNeverShowMoreThanAHundred) {
  LoadingScene::SceneNumber = 8;
  startLoadingScreen();
  for (int i = 0; i < 40; ++i) {
    // A frame of 0.1 seconds adds 0.06, so 16 frames give 0.96 and the 17th would give 1.02. That
    // overshoot is what must not reach the text or the bar.
    world.frame(0.1f);
    const std::string text = percentage();
    ASSERT_EQ(text.rfind("Loading: ", 0), 0u) << text;
    // "Loading: " is nine characters long, and stoi stops at the percent sign.
    EXPECT_LE(std::stoi(text.substr(9)), 100) << text;
  }
  EXPECT_EQ(percentage(), "Loading: 100%");
  EXPECT_EQ(loading->LoadingBar->fillAmount(), 1.0f);
}

TEST_F(Loading, TheIconWalksAlongTheBarKeepingItsHeight) {
  LoadingScene::SceneNumber = 8;
  startLoadingScreen();
  Transform& icon = *loading->iconToMove;
  world.frame(kFrame);
  // The fill is stretched over the 6 units from -3 to 3: one frame fills 0.01, which puts the icon
  // at -2.94.
  EXPECT_NEAR(icon.localPosition().x, -3.0f + 6.0f * loading->LoadingBar->fillAmount(), 1e-5f);
  EXPECT_EQ(icon.localPosition().y, 1.5f);
  EXPECT_EQ(icon.localPosition().z, 0.0f) << "the icon is laid flat on the bar";
  // Two seconds outlast the fill, so the icon must stand exactly at the end position and not
  // beyond it.
  wait(2.0f);
  EXPECT_EQ(icon.localPosition(), Vec3(3.0f, 1.5f, 0.0f));
}

TEST_F(Loading, WithoutAFaderTheNextSceneStillComesAndTheLackIsLoggedOnce) {
  // Replaces the screen that SetUp wrote; this has to come before the scene is loaded.
  writeScene("LoadingScene", loadingScreen(false));
  startLoadingScreen();
  framesUntilSceneChanges();
  EXPECT_EQ(world.scenes().activeSceneName(), "1.MainScene");
  EXPECT_EQ(countLogged("has no fader"), 1);
}

// The game's own scenes: the loading screen and every table scene a build holds load cleanly;
// the menu and the room selection are always there.
TEST(LoadingScreenScenes, EveryTableSceneTheGameHoldsLoads) {
  prepareTestRuntime();
  // Only the first two scenes must exist. The others are skipped when a build leaves them out, but
  // any that is there has to load without a reported problem.
  for (int n = 0; n < 8; ++n) {
    const std::string scene(*LoadingScene::sceneFor(n));
    if (n <= 1) {
      EXPECT_TRUE(fs::exists(SceneManager::fileOf(scene))) << scene;
    }
    if (!fs::exists(SceneManager::fileOf(scene))) continue;
    World world;
    EXPECT_EQ(world.scenes().loadNow(scene), std::vector<std::string>{}) << scene;
  }
  World world;
  EXPECT_EQ(world.scenes().loadNow("LoadingScene"), std::vector<std::string>{});
}

}  // namespace
}  // namespace mh::test
