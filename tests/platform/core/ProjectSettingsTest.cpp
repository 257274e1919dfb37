// The project data that the app hands the runtime: what install refuses, and that layer names,
// sorting ranks and the logical screen are read from it rather than built in.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/MeadowHouseProject.h"
#include "platform/core/CollisionLayers.h"
#include "platform/core/ProjectSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/World.h"

namespace mh {
namespace {

class ProjectSettingsTest : public ::testing::Test {
 protected:
  // Every test puts the game's project back, as the test program installed it.
  void TearDown() override { Project::install(app::meadowHouseProject()); }

  // A valid project unlike the game's in each thing the tests look at. A layer's number is its
  // place in the list, so Floor is 3 and Toy is 4; the empty name at 1 is a gap, which collision
  // layers may have and sorting layers may not.
  static ProjectSettings smallProject() {
    ProjectSettings p;
    p.screen = {640.0f, 480.0f};
    p.collisionLayers = {"Default", "", "Ignore Raycast", "Floor", "Toy"};
    p.sortingLayers = {"Default", "Front"};
    return p;
  }
};

TEST_F(ProjectSettingsTest, InstallRefusesBrokenSettingsAndKeepsTheOnesBefore) {
  // Each row breaks one rule of an otherwise valid project, and its text is also the exact message
  // expected. Growing the five layers to 33 adds only empty names, which do not count as
  // duplicates, so the limit alone is broken.
  struct Case {
    const char* what;
    std::function<void(ProjectSettings&)> spoil;
  } cases[] = {
      {"more than 32 collision layers", [](ProjectSettings& p) { p.collisionLayers.resize(33, ""); }},
      {"the collision layer \"Toy\" is named twice", [](ProjectSettings& p) { p.collisionLayers.push_back("Toy"); }},
      {"the sorting layer \"Front\" is named twice", [](ProjectSettings& p) { p.sortingLayers.push_back("Front"); }},
      {"no sorting layer", [](ProjectSettings& p) { p.sortingLayers.clear(); }},
      {"a sorting layer without a name", [](ProjectSettings& p) { p.sortingLayers.push_back(""); }},
      {"an empty logical screen", [](ProjectSettings& p) { p.screen.height = 0; }},
  };
  for (const Case& c : cases) {
    ProjectSettings p = smallProject();
    c.spoil(p);
    try {
      Project::install(p);
      ADD_FAILURE() << "installed with " << c.what;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.what);
    }
    // The small project has another width and no "Ground", so a refused install that had already
    // stored part of its settings would show here.
    EXPECT_EQ(Project::screen().width, 1360.0f) << c.what;
    EXPECT_EQ(CollisionLayers::nameToLayer("Ground"), 9) << c.what;
  }
}

TEST_F(ProjectSettingsTest, LayerNamesAndRanksComeFromTheProject) {
  EXPECT_EQ(CollisionLayers::nameToLayer("InteractableObject"), 8);
  EXPECT_EQ(SortingLayers::rankOf("Drag_Layer"), 2);
  Project::install(smallProject());
  // An unknown collision layer gives -1, but an unknown sorting layer gives rank 0, the same as
  // the first layer in the list.
  EXPECT_EQ(CollisionLayers::nameToLayer("InteractableObject"), -1);
  EXPECT_EQ(CollisionLayers::nameToLayer("Toy"), 4);
  EXPECT_EQ(CollisionLayers::layerToName(3), "Floor");
  EXPECT_EQ(CollisionLayers::layerToName(1), "");
  EXPECT_EQ(SortingLayers::rankOf("Front"), 1);
  EXPECT_EQ(SortingLayers::rankOf("Drag_Layer"), 0);

  // One bit per layer number: 8 for Floor and 16 for Toy make 24.
  const LayerMaskResult both = CollisionLayers::maskOf(std::vector<std::string>{"Floor", "Toy"});
  EXPECT_EQ(both.mask, (1u << 3) | (1u << 4));
  EXPECT_EQ(both.error, "");
  // A single unknown name empties the whole mask, although Floor is known. The message lists the
  // layers that have names and leaves out the gap.
  const LayerMaskResult unknown = CollisionLayers::maskOf(std::vector<std::string>{"Floor", "Ground"});
  EXPECT_EQ(unknown.mask, 0u);
  EXPECT_EQ(unknown.error,
            "\"Ground\" is not a collision layer (the layers are \"Default\", \"Ignore Raycast\", \"Floor\", \"Toy\")");
  EXPECT_EQ(CollisionLayers::maskOf(std::vector<std::string>{}).mask, 0u);
}

TEST_F(ProjectSettingsTest, TheLogicalScreenSizesTheViewTheLetterboxAndTheScreenshot) {
  Project::install(smallProject());
  World world;
  Camera& camera = world.createObject("Camera").addComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.aspect, 4.0f / 3.0f);
  EXPECT_FLOAT_EQ(camera.worldToScreen({0, 0, 0}).x, 320.0f);
  // The top edge, 240 pixels above the middle, lies 3 world units up, so a unit is 80 pixels.
  EXPECT_FLOAT_EQ(camera.screenToWorld({640, 480, 0}).y, 3.0f);
  // A 4:3 picture 480 high is 640 wide, which leaves (1280 - 640) / 2 = 320 for the bar on each
  // side.
  EXPECT_EQ(letterbox(1280, 480), (ViewportRect{320, 0, 640, 480}));
  // Output rows count down from the top and logical ones up from the bottom, so the picture's top
  // right corner, at 320 + 640 = 960 and row 0, becomes (640, 480).
  const Vec2 corner = outputToLogical(letterbox(1280, 480), {960, 0});
  EXPECT_FLOAT_EQ(corner.x, 640.0f);
  EXPECT_FLOAT_EQ(corner.y, 480.0f);
  PixelImage picture;
  ASSERT_EQ(renderScreenshot(world, picture), "");
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 480);
}

}  // namespace
}  // namespace mh
