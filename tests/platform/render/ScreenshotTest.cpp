// Headless drawing checked by pixel colours at known places: draw order, tint, y rotation,
// nine-patch, fill, PNG sprites, the UI over the world and the overlay over the UI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/AssetRoot.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Overlay.h"
#include "support/TestScene.h"
#include "support/TempPath.h"

namespace mh {
namespace {

// One world unit is 128 canvas pixels with an orthographic size of 3; (0, 0) is the centre.
Rgba8 atWorld(const PixelImage& image, float x, float y) { return image.atCanvas(680 + x * 128, 384 + y * 128); }

// Allows 4 steps of 255 in each channel for rounding and blending. Alpha is not compared.
void expectNear(Rgba8 actual, Rgba8 expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, 4) << where;
  EXPECT_NEAR(actual.g, expected.g, 4) << where;
  EXPECT_NEAR(actual.b, expected.b, 4) << where;
}

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// The probes in the tests below are tied to these positions, so moving an object means moving its
// probes. The sorting pairs sit half a unit apart and overlap, and the colour in the overlap tells
// which one was drawn last. The one expected on top is listed first where order, layer or depth
// must decide, so drawing in file order would fail; First and Second tie on all of these, and
// there the later one wins.
const char* kScene = R"({
  "settings": { "camera": { "position": [0, 0, -10], "orthographicSize": 3 }, "background": "#000000" },
  "objects": [
    { "name": "OrderHigh", "position": [-3.5, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Blue", "sortingOrder": 2 } ] },
    { "name": "OrderLow", "position": [-4, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Red", "sortingOrder": 1 } ] },
    { "name": "Character", "position": [-2, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Green", "sortingLayerName": "Character_Layer", "sortingOrder": -10 } ] },
    { "name": "DefaultHighOrder", "position": [-1.5, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Red", "sortingOrder": 50 } ] },
    { "name": "Near", "position": [0, 2, 0], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Blue" } ] },
    { "name": "Far", "position": [0.5, 2, 1], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Red" } ] },
    { "name": "First", "position": [2, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Red" } ] },
    { "name": "Second", "position": [2.5, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Blue" } ] },
    { "name": "Tinted", "position": [4, 2], "components": [ { "type": "SpriteRenderer", "sprite": "Test/White", "color": [1, 0, 0, 0.5] } ] },
    { "name": "Turned", "position": [-4, -0.5], "rotation": [0, 60, 0], "components": [ { "type": "SpriteRenderer", "sprite": "Test/White" } ] },
    { "name": "Sliced", "position": [-0.5, -0.5], "components": [ { "type": "SpriteRenderer", "sprite": "Test/Frame", "drawMode": 1, "size": [3, 1] } ] },
    { "name": "Png", "position": [3, -0.5], "scale": 25, "components": [ { "type": "SpriteRenderer", "sprite": "Test/GreenStrip" } ] },
    { "name": "Mesh", "position": [1.3, -1.8], "components": [ { "type": "SpriteMeshRenderer", "sprite": "Test/White",
      "vertices": [[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]], "uvs": [[-0.00001, 1], [1, 1], [1, 0], [0, -0.00001]],
      "triangles": [0, 1, 2, 0, 2, 3] } ] },
    { "name": "MeshNeighbour", "position": [2.6, -1.8], "components": [ { "type": "SpriteRenderer", "sprite": "Test/White" } ] },
    { "name": "Hidden", "active": false, "position": [4, -0.5], "components": [ { "type": "SpriteRenderer", "sprite": "Test/White" } ] },
    { "name": "Line", "components": [ { "type": "LineRenderer", "positions": [[-5, -2.5, 0], [-3, -2.5, 0]],
      "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 1], "startWidth": 0.2, "endWidth": 0.2 } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Bar", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [800, 40], "sizeDelta": [400, 60] },
        { "type": "Image", "imageType": 2, "fillAmount": 0.5, "color": [0, 1, 0, 1] } ] },
      { "name": "OverWorld", "components": [
        { "type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [-192, -64], "sizeDelta": [20, 20] },
        { "type": "Image", "color": [0, 0, 1, 1] } ] }
    ] }
  ]
})";

// Loads the scene above into a fresh world for each test and runs one frame, so a test can take
// its picture straight away or change the world first and run another frame.
class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::prepareTestRuntime();
    // Has to come before the scene is loaded and drawn, so that the Test/ sprites are looked up in
    // the test data.
    AssetRoot::set(std::filesystem::path(MH_TEST_DATA_DIR) / "render");
    ASSERT_EQ(world_.scenes().loadDescription(parse(kScene)), std::vector<std::string>{});
    test::runFrames(world_, 1);
  }
  // The root is set globally, not per world, so it is put back for the tests that run after this
  // one.
  void TearDown() override { AssetRoot::set(MH_ASSETS_DIR); }
  // Reports a scene that does not parse as a failure and returns an empty description, so the
  // caller never reads an optional that holds nothing.
  static SceneDescription parse(const char* text) {
    SceneReadResult read = SceneLoader::parse(text, "screenshot.json", "Screenshot");
    EXPECT_TRUE(read.scene) << (read.errors.empty() ? "" : read.errors.front());
    return read.scene ? std::move(*read.scene) : SceneDescription{};
  }
  // An empty error text means success. On failure the test is marked as failed but carries on with
  // whatever the image holds.
  PixelImage shot() {
    PixelImage image;
    const std::string error = renderScreenshot(world_, image);
    EXPECT_EQ(error, "");
    return image;
  }
  World world_;
};

TEST_F(ScreenshotTest, SortsByLayerThenOrderThenDepthThenCreation) {
  const PixelImage image = shot();
  ASSERT_EQ(image.width, 1360);
  ASSERT_EQ(image.height, 768);
  struct Case {
    const char* what;
    float x, y;
    Rgba8 expected;
  } cases[] = {
      {"higher order over lower, whatever the file order", -3.75f, 2, kBlue},
      {"lower order alone", -4.4f, 2, kRed},
      {"a later layer over a higher order", -1.75f, 2, kGreen},
      {"nearer z over farther z made later", 0.25f, 2, kBlue},
      {"equal keys: the one made later on top", 2.25f, 2, kBlue},
      {"background where nothing draws", 0, 0.8f, kBlack},
  };
  // For example, world (-3.75, 2) is canvas pixel (200, 640), inside both OrderHigh and OrderLow.
  for (const Case& c : cases) expectNear(atWorld(image, c.x, c.y), c.expected, c.what);
}

// White tinted red at alpha 0.5 over black gives 255 x 0.5, about 128. A sprite one unit wide
// turned 60 degrees about y shows cos 60 = half its width, here x -4.25 to -3.75: the probe at
// -4.1 hits it, and the one at -4.4 would hit only an unturned sprite.
TEST_F(ScreenshotTest, TintsTurnsSlicesAndFills) {
  const PixelImage image = shot();
  // The sliced sprite is 3 x 1 units about (-0.5, -0.5), so it spans x -2 to 1 and y -1 to 0. With
  // borders of 0.2 the left one ends at -1.8 and the right one starts at 0.8, which leaves 0.7
  // white. A border stretched threefold with the sprite would be 0.6 wide, start at 0.4 and turn
  // that probe black.
  struct Case {
    const char* what;
    float x, y;
    Rgba8 expected;
  } cases[] = {
      {"white tinted half-transparent red over black", 4, 2, Rgba8{128, 0, 0, 255}},
      {"turned 60 degrees about y: the middle", -4.1f, -0.5f, kWhite},
      {"turned 60 degrees about y: half as wide", -4.4f, -0.5f, kBlack},
      {"sliced: left border keeps 0.2 units", -1.9f, -0.5f, kBlack},
      {"sliced: the middle stretches", -0.5f, -0.5f, kWhite},
      {"sliced: inside the right border, not a scaled one", 0.7f, -0.5f, kWhite},
      {"sliced: top border", -0.5f, -0.08f, kBlack},
      {"png sprite", 3, -0.5f, kGreen},
      {"a mesh whose coordinates stray a rounding error past the texture", 1.3f, -1.8f, kWhite},
      {"and what shares its batch", 2.6f, -1.8f, kWhite},
      {"inactive objects draw nothing", 4, -0.5f, kBlack},
      {"line: start colour", -4.99f, -2.5f, kRed},
      {"line: end colour", -3.01f, -2.5f, kBlue},
      {"line: width", -4, -2.25f, kBlack},
  };
  for (const Case& c : cases) expectNear(atWorld(image, c.x, c.y), c.expected, c.what);
  // The bar spans x 800 to 1200 and y 40 to 100 on the canvas. Filled by half from the left it
  // ends at x = 1000, between the two probes.
  expectNear(image.atCanvas(900, 70), kGreen, "filled bar: inside the fill");
  expectNear(image.atCanvas(1100, 70), kBlack, "filled bar: beyond the fill");
  // The small blue image is centred at (680 - 192, 384 - 64), which is world (-1.5, -0.5), over
  // the white middle of the sliced sprite.
  expectNear(image.atCanvas(488, 320), kBlue, "UI draws over the world");
}

// Has no behaviour of its own; the overlay pass needs a component as its owner, and whether that
// owner is active decides if the pass paints.
class OverlayOwner : public Component {};

TEST_F(ScreenshotTest, OverlayDrawsOverEverythingLowerDepthOnTop) {
  GameObject& o = world_.createObject("Fader");
  OverlayOwner& owner = o.addComponent<OverlayOwner>();
  world_.service<OverlayLayer>().addPass(owner, [](OverlayPainter& p) {
    // Blue is drawn first over the left half, then red over the whole screen. By order of calls
    // red would cover everything, so blue on the left can only come from the lower depth.
    p.depth = -5;
    p.color = Color{0, 0, 1, 1};
    p.drawTexture({0, 0}, {680, 768}, nullptr);
    p.depth = 10;
    p.color = Color{1, 0, 0, 1};
    p.drawFullScreen(nullptr);
  });
  test::runFrames(world_, 1);
  const PixelImage image = shot();
  expectNear(image.atCanvas(100, 400), kBlue, "lower depth on top");
  expectNear(image.atCanvas(1000, 400), kRed, "over the world and the UI");
  o.setActive(false);
  test::runFrames(world_, 1);
  // Canvas x here is 968, right of the blue half, so an overlay still painting would show red. The
  // blue seen is the scene's own sprite, Second.
  expectNear(atWorld(shot(), 2.25f, 2), kBlue, "a pass of an inactive owner paints nothing");
}

TEST_F(ScreenshotTest, SameSceneSamePixelsAndPngRoundTrip) {
  const PixelImage first = shot();
  const PixelImage second = shot();
  // Compared byte for byte, without the tolerance used elsewhere: drawing must not depend on what
  // an earlier shot left behind.
  EXPECT_EQ(first.rgba, second.rgba);
  const auto file = test::processTempPath("mh-screenshot-test.png");
  ASSERT_EQ(saveScreenshot(world_, file), "");
  PixelImage loaded;
  ASSERT_EQ(loadPng(file, loaded), "");
  EXPECT_EQ(loaded.width, 1360);
  // PNG keeps pixels without loss, so the saved and reloaded picture must equal the one in memory
  // exactly.
  EXPECT_EQ(loaded.rgba, first.rgba);
  std::filesystem::remove(file);
  // A path that cannot be written has to come back as an error text.
  EXPECT_NE(saveScreenshot(world_, "/nonexistent-folder/x.png"), "");
}

TEST(ScreenshotLimitsTest, ASpriteFarLargerThanTheScreenFillsItInsteadOfCrashing) {
  test::prepareTestRuntime();
  // This test does not use the fixture, so it sets the asset root itself and puts it back at the
  // end.
  AssetRoot::set(std::filesystem::path(MH_TEST_DATA_DIR) / "render");
  World world;
  // 1000 px at 2 px a unit: 500 units, 64,000 screen pixels across; the software renderer read
  // outside its texture on triangles this large.
  SceneReadResult read = SceneLoader::parse(R"({"settings": {"camera": {"position": [0, 0, -10], "orthographicSize": 3}},
    "objects": [{"name": "Giant", "components": [{"type": "SpriteRenderer", "sprite": "Test/Giant"}]}]})",
                                            "giant.json", "Giant");
  ASSERT_TRUE(read.scene);
  ASSERT_EQ(world.scenes().loadDescription(std::move(*read.scene)), std::vector<std::string>{});
  test::runFrames(world, 1);
  PixelImage image;
  ASSERT_EQ(renderScreenshot(world, image), "");
  // Probes just inside the lower-left and upper-right corners and at the centre of the 1360 x 768
  // canvas, as a triangle lost or cut short would leave part of the screen black.
  for (Vec2 at : {Vec2(2, 2), Vec2(680, 384), Vec2(1357, 765)}) expectNear(image.atCanvas(at.x, at.y), kGreen, "everywhere");
  AssetRoot::set(MH_ASSETS_DIR);
}

TEST(DrawingDemoTest, LoadsAndDrawsItsArt) {
  test::prepareTestRuntime();
  World world;
  ASSERT_EQ(world.scenes().loadNow("DrawingDemo"), std::vector<std::string>{});
  test::runFrames(world, 2);
  PixelImage image;
  ASSERT_EQ(renderScreenshot(world, image), "");
  // The sky at the top-left and the grass at the bottom differ: the background drew.
  const Rgba8 sky = image.atCanvas(40, 700), grass = image.atCanvas(680, 10);
  // Wide bounds rather than exact colours, so the art can change a little: the sky must be
  // strongly blue, and the grass clearly less blue but still with a fair amount of green.
  EXPECT_GT(sky.b, 200);
  EXPECT_GT(grass.g, sky.g / 2);
  EXPECT_LT(grass.b, 150);
  // With the variable set, the picture is also saved to the path it names, to be looked at by eye;
  // without it nothing is written.
  if (const char* out = std::getenv("MH_DEMO_SHOT")) {
    EXPECT_EQ(saveScreenshot(world, out), "");
  }
  // Its dozen pictures were made, packed into a few textures.
  const TextureCacheStats textures = offscreenTextureStats(world);
  EXPECT_GE(textures.textures, 1u);
  // The upper bound is what checks the packing: one texture for each picture would go well past 4.
  EXPECT_LE(textures.textures, 4u);
  EXPECT_GT(textures.bytes, 0u);
}

}  // namespace
}  // namespace mh
