// Sprite sizes from file headers, sidecar values, resource path rules, and renderer bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/AssetRoot.h"
#include "platform/render/ImageHeader.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureSource.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"
#include "support/TempPath.h"

namespace mh {
namespace {

// When only one side is given, the other follows from the view box: width 600 over a 300 x 150 box
// gives 600 * 150 / 300 = 300, and height 50 gives 50 * 300 / 150 = 100. Absolute units become
// pixels at 96 to the inch, so 72pt and 1in are both 96. Percentages count as no size and fall
// back to the view box. The tag inside the XML comment must be passed over, or the last case would
// read 1 x 1.
TEST(ImageHeaderTest, SvgSizeFromWidthHeightOrViewBox) {
  struct Case {
    const char* svg;
    float w, h;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", 120, 80},
      {R"(<svg width="120px" height='80px' viewBox="0 0 12 8">)", 120, 80},
      {R"(<svg viewBox="0 0 300 150">)", 300, 150},
      {R"(<svg viewBox="10,10,300,150">)", 300, 150},
      {R"(<svg width="600" viewBox="0 0 300 150">)", 600, 300},
      {R"(<svg height="50" viewBox="0 0 300 150">)", 100, 50},
      {R"(<svg width="72pt" height="1in">)", 96, 96},
      {R"(<svg width="100%" height="100%" viewBox="0 0 64 32">)", 64, 32},
      {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<svg\n  width=\"40\"\n  height=\"20\">", 40, 20},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto size = ImageHeader::svgSize(c.svg, error);
    // The assert has to come before the size is read, as an empty optional must not be
    // dereferenced.
    ASSERT_TRUE(size) << c.svg << ": " << error;
    EXPECT_FLOAT_EQ(size->x, c.w) << c.svg;
    EXPECT_FLOAT_EQ(size->y, c.h) << c.svg;
  }
}

// Each text fails for its own reason: no svg element, a longer tag name that only begins with svg,
// a zero side, a percentage with no view box to fall back on, a negative view box, and a tag that
// never reaches its closing bracket. A refusal must also fill in the error text.
TEST(ImageHeaderTest, SvgWithoutUsableSizeIsAnError) {
  for (const char* svg : {"<html></html>", "<svgx width=\"1\" height=\"1\">", "<svg width=\"0\" height=\"10\">",
                          "<svg width=\"50%\">", "<svg viewBox=\"0 0 -5 5\">", "<svg width=\"10\" height=\"10\""}) {
    std::string error;
    EXPECT_FALSE(ImageHeader::svgSize(svg, error)) << svg;
    EXPECT_FALSE(error.empty()) << svg;
  }
}

// Builds the first 24 bytes of a PNG: 8 of signature, 4 of chunk length (13), 4 of chunk name,
// then width and height. The remaining 5 bytes of the IHDR data and its checksum are left out, so
// the reader has to manage with these 24. The chunk name must have at least four characters.
std::vector<unsigned char> pngHeader(std::uint32_t w, std::uint32_t h, const char* chunk = "IHDR") {
  std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(chunk[i]));
  // PNG stores its numbers with the highest byte first, hence the shifts from 24 down to 0: 70000
  // is written as 00 01 11 70.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
  return b;
}

// Zero and 0x80000000 are both outside the range PNG allows for a side, which ends at 2^31 - 1.
// The 20-byte case stops right after the width, so the height is missing, and the 24 zero bytes
// have the full length but no signature.
TEST(ImageHeaderTest, PngSizeFromIhdr) {
  // Kept in a variable because the cut case needs a begin and an end iterator into the same
  // vector; two separate calls would give iterators into different ones.
  const std::vector<unsigned char> full = pngHeader(4, 2);
  struct Case {
    std::vector<unsigned char> bytes;
    bool ok;
    float w, h;
  } cases[] = {
      {pngHeader(4, 2), true, 4, 2},
      {pngHeader(70000, 1), true, 70000, 1},
      {pngHeader(0, 2), false, 0, 0},
      {pngHeader(0x80000000u, 2), false, 0, 0},
      {pngHeader(4, 2, "IDAT"), false, 0, 0},
      {std::vector<unsigned char>(full.begin(), full.begin() + 20), false, 0, 0},
      {std::vector<unsigned char>(24, 0), false, 0, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto size = ImageHeader::pngSize(c.bytes, error);
    // The sizes listed with refused cases are never compared; for those only the missing value
    // counts.
    ASSERT_EQ(size.has_value(), c.ok) << error;
    if (size) {
      EXPECT_EQ(*size, Vec2(c.w, c.h));
    }
  }
}

// The asset root is shared by the whole process, so it is put back after each test. Tests here may
// point it at a folder of their own and leave the restoring to TearDown, which also runs when an
// ASSERT ends the test early.
class SpriteLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { AssetRoot::set(std::filesystem::path(MH_TEST_DATA_DIR) / "render"); }
  void TearDown() override { AssetRoot::set(MH_ASSETS_DIR); }
};

TEST_F(SpriteLoadTest, ReadsSizePivotPixelsPerUnitAndBorder) {
  std::string error;
  const auto frame = Sprite::load("Test/Frame", error);
  ASSERT_TRUE(frame) << error;
  EXPECT_EQ(frame->path(), "Test/Frame");
  EXPECT_EQ(frame->pixelSize(), Vec2(100, 100));
  EXPECT_EQ(frame->pivot(), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(frame->pixelsPerUnit(), 100);
  EXPECT_EQ(frame->border(), Vec4(20, 20, 20, 20));
  // 100 pixels at 100 pixels per unit make 1 world unit a side.
  EXPECT_EQ(frame->worldSize(), Vec2(1, 1));
  const auto png = Sprite::load("Test/GreenStrip", error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->pixelSize(), Vec2(4, 2));
  EXPECT_FALSE(png->texture()->scalable());
  // This compares pointers: a second load of the same path has to hand back the very same sprite
  // object, not an equal copy.
  EXPECT_EQ(Sprite::load("Test/Frame", error), frame) << "one cache";
}

TEST_F(SpriteLoadTest, MissingOrUnsafePathsAreClearErrors) {
  for (const char* path : {"Test/Nothing", "../render/sprites/Test/Red", "/etc/passwd", ""}) {
    std::string error;
    EXPECT_FALSE(Sprite::load(path, error)) << path;
    // The message must quote the path as it was asked for, not a resolved file name.
    EXPECT_NE(error.find(std::string("'") + path + "'"), std::string::npos) << error;
  }
}

TEST_F(SpriteLoadTest, ABrokenSidecarNamesItsFileAndKey) {
  const auto dir = test::processTempPath("mh-sprite-test");
  std::filesystem::create_directories(dir / "sprites/Bad");
  // Sound art is copied in, so the sidecar is the only thing that can fail. Overwriting matters
  // when an earlier run was stopped before its cleanup, since copy_file would otherwise throw on
  // the existing file.
  std::filesystem::copy_file(std::filesystem::path(MH_TEST_DATA_DIR) / "render/sprites/Test/Red.svg",
                             dir / "sprites/Bad/Red.svg", std::filesystem::copy_options::overwrite_existing);
  AssetRoot::set(dir);
  struct Case {
    const char* json;
    const char* mention;
  } cases[] = {{R"({"pivott": [0, 0]})", "pivott"},
               {R"({"pixelsPerUnit": 0})", "pixelsPerUnit"},
               {R"({"border": [1, 2, 3]})", "border"},
               {"{not json", "Red.json"}};
  // All four cases load the same sprite path with a rewritten sidecar. A failed load therefore
  // must not be remembered: a kept error would mention the previous case's key and fail the check.
  for (const Case& c : cases) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load reads the file.
    std::ofstream(dir / "sprites/Bad/Red.json") << c.json;
    std::string error;
    EXPECT_FALSE(Sprite::load("Bad/Red", error)) << c.json;
    EXPECT_NE(error.find(c.mention), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

// Covers art that is too large, of an unusable size or cut short, next to whole files that must
// still load. The cut files keep an intact opening tag with a valid size, so reading the size
// alone would accept them: dropping 20 characters ends the text inside the rect element, dropping
// 2 ends it at "</sv".
TEST_F(SpriteLoadTest, DamagedOrHostileArtIsRefusedWithItsFileNamed) {
  const auto dir = test::processTempPath("mh-sprite-hostile");
  std::filesystem::create_directories(dir / "sprites/Bad");
  AssetRoot::set(dir);
  const std::string whole = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="50" height="50"/></svg>)";
  struct Case {
    const char* name;
    std::string svg;
    const char* problem;  // empty: loads
  } cases[] = {
      {"Wide", R"(<svg xmlns="http://www.w3.org/2000/svg" width="17000" height="100"></svg>)",
       "17000 x 100 px, larger than 4096 px a side"},
      {"Tall", R"(<svg viewBox="0 0 10 5000"></svg>)", "10 x 5000 px, larger than 4096 px a side"},
      {"Absurd", R"(<svg width="1e300" height="10"></svg>)", "SVG of an unusable size"},
      {"Cut", whole.substr(0, whole.size() - 20), "the SVG is cut short"},
      {"CutInTheClosingTag", whole.substr(0, whole.size() - 2), "the SVG is cut short"},
      {"Whole", whole, ""},
      {"WholeWithATrailingComment", whole + "\n<!-- made by hand -->\n", ""},
      {"EmptyAndClosedAtOnce", R"(<svg width="10" height="10"/>)", ""},
  };
  // Each case writes a file under its own name, so no result kept for one sprite can answer for
  // another.
  for (const Case& c : cases) {
    std::ofstream(dir / "sprites/Bad" / (std::string(c.name) + ".svg")) << c.svg;
    std::string error;
    const auto sprite = Sprite::load(std::string("Bad/") + c.name, error);
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(sprite) << c.name << ": " << error;
      continue;
    }
    EXPECT_FALSE(sprite) << c.name;
    // The full path comes first, then a colon and the problem. generic_string gives forward
    // slashes on every platform, which is the form the message is expected to use.
    EXPECT_NE(error.find((dir / "sprites/Bad" / (std::string(c.name) + ".svg")).generic_string() + ": " + c.problem),
              std::string::npos)
        << error;
  }
  // A PNG is judged by its header alone.
  const auto png = pngHeader(17000, 10);
  // Binary mode is needed because the signature contains line-feed bytes, which text mode would
  // expand on Windows. The file holds only the 24 header bytes, yet the expected complaint is
  // about its size, not about missing data.
  std::ofstream(dir / "sprites/Bad/WidePng.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                          static_cast<std::streamsize>(png.size()));
  std::string error;
  EXPECT_FALSE(Sprite::load("Bad/WidePng", error));
  EXPECT_NE(error.find("WidePng.png: 17000 x 10 px, larger than 4096 px a side"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

// Makes a sprite from given numbers, with the same pixel size for texture and sprite. The bounds
// expected below come from 100 pixels per unit: 200 x 100 pixels are 2 x 1 units.
std::shared_ptr<const Sprite> plainSprite(Vec2 pixels, Vec2 pivot) {
  return Sprite::make("Plain", TextureSource::image("plain.svg", pixels, true), pixels, pivot);
}

// The pivot is the point that sits at the object's position. With the pivot at the bottom-left and
// the object at (1, 2), a 2 x 1 sprite reaches to (3, 3), so its centre is (2, 2.5). In the last
// case the sprite runs 2 units along x from its pivot; turned 60 degrees about y it covers 2 * cos
// 60 = 1 in x and 2 * sin 60 = 1.732 in z, towards negative z.
TEST(SpriteBoundsTest, WorldBoxThroughTheFullMatrix) {
  World world;
  struct Case {
    const char* what;
    Vec2 pivot;
    Vec3 position, euler, scale;
    Vec3 center, size;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}},
      {"pivot at the bottom-left", {0, 0}, {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, {2, 2.5f, 0}, {2, 1, 0}},
      {"scaled", {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 0}, {2, 3, 1}, {0, 0, 0}, {4, 3, 0}},
      {"turned 90 about z", {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {1, 2, 0}},
      {"turned 60 about y narrows", {0, 0.5f}, {0, 0, 0}, {0, 60, 0}, {1, 1, 1}, {0.5f, 0, -0.866f}, {1, 1, 1.732f}},
  };
  for (const Case& c : cases) {
    GameObject& o = world.createObject(c.what);
    o.transform().setLocalPosition(c.position);
    o.transform().setLocalEulerAngles(c.euler);
    o.transform().setLocalScale(c.scale);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = plainSprite({200, 100}, c.pivot);
    const Bounds b = r.bounds();
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b.center[i], c.center[i], 1e-3f) << c.what << " axis " << i;
      // Sizes are compared without their sign, so this test does not settle whether a box may have
      // a negative extent. The tolerance leaves room for expected values rounded to three
      // decimals.
      EXPECT_NEAR(std::abs(b.size[i]), std::abs(c.size[i]), 1e-3f) << c.what << " axis " << i;
    }
  }
}

// A sliced sprite takes its bounds from the renderer's size, 3 x 0.5 here, instead of the 1 x 1
// its pixels would give. A renderer without a sprite has a box of no size.
TEST(SpriteBoundsTest, SlicedSizeAndLineWidthCount) {
  World world;
  auto& sliced = world.createObject("Sliced").addComponent<SpriteRenderer>();
  sliced.sprite = plainSprite({100, 100}, {0.5f, 0.5f});
  sliced.drawMode = SpriteDrawMode::Sliced;
  sliced.size = {3, 0.5f};
  EXPECT_EQ(sliced.bounds().size, Vec3(3, 0.5f, 0));
  auto& empty = world.createObject("Empty").addComponent<SpriteRenderer>();
  EXPECT_EQ(empty.bounds().size, Vec3(0));

  GameObject& lineObject = world.createObject("Line");
  lineObject.transform().setLocalPosition({10, 0, 0});
  auto& line = lineObject.addComponent<LineRenderer>();
  line.positions = {{0, 0, 0}, {2, 1, 0}};
  line.startWidth = 0.2f;
  line.endWidth = 0.4f;
  // Points are in world space by default, so the object's own x of 10 has no effect and the centre
  // stays at 1. The width is 2 between the points plus half of the larger line width, 0.2, at both
  // ends: 2.4.
  EXPECT_NEAR(line.bounds().center.x, 1, 1e-5f);
  EXPECT_NEAR(line.bounds().size.x, 2.4f, 1e-5f);
  line.useWorldSpace = false;
  EXPECT_NEAR(line.bounds().center.x, 11, 1e-5f) << "local points follow the object";
}

}  // namespace
}  // namespace mh
