// The looks a room keeps across visits, in a small bedroom: a sheet, two folded cloths and a child
// of three outfits. They come back one second in, quietly and as the changes left them; a side
// file the room cannot use is logged once with its reason and changes no look, while the room's
// save record still comes back; a save that cannot be written leaves both files whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "characters/BedSheetChanger.h"
#include "characters/CharacterFixture.h"
#include "characters/CharacterManager.h"
#include "objects/ClothAttacherObjects.h"
#include "persistence/LevelDataFile.h"
#include "persistence/LooksFile.h"
#include "persistence/LooksJson.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/FullDisk.h"
#include "support/LogLines.h"
#include "support/SoundRecorder.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

// The sheet shows pattern 5 of six, the cloths carry 2 and 4: one of each of three patterns.
std::string room() {
  return roomScene(bedSheet("Room/Sheet", {2, 0}, 6, 5) + ",\n" + foldedCloth("ClothA", {-3, 2}, 2) + ",\n" +
                   foldedCloth("ClothB", {-5, 2}, 4) + ",\n" + figure("Room/Kid", {5, -2}) + ",\n" +
                   ground("Floor", -2.5f) + R"(,
    {"name": "Saver", "components": [{"type": "StateSaverAndLoader",
       "arrayOfObjectStateToSave": ["Room/Sheet", "Room/ClothA", "Room/ClothB", "Room/Kid"],
       "arrayOfAllObjects": ["Room", "Room/Sheet", "Room/ClothA", "Room/ClothB", "Room/Kid"]}]})");
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class RoomLooks : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    sounds = &SoundRecorder::install(world);
  }

  // The room built anew and its first frame run; its things are taken while they stand where
  // the scene puts them (a cloth carried to the floor comes back at the scene's root).
  void visit() {
    ASSERT_EQ(loadSceneText(world, room(), "Room"), std::vector<std::string>{});
    sheet_ = object("Room/Sheet").getComponent<BedSheetChanger>();
    clothA_ = object("Room/ClothA").getComponent<ClothAttacherObjects>();
    clothB_ = object("Room/ClothB").getComponent<ClothAttacherObjects>();
    kid_ = &character("Room/Kid");
    world.frame(kFrame);
  }
  StateSaverAndLoader& saver() { return *StateSaverAndLoader::instance; }
  BedSheetChanger& sheet() { return *sheet_; }
  ClothAttacherObjects& clothA() { return *clothA_; }
  ClothAttacherObjects& clothB() { return *clothB_; }
  CharacterManager& kid() { return *kid_; }
  // Which patterns and outfits are shown, as '1' and '0' in order.
  std::string sheetShows() {
    std::string on;
    for (const Ref<GameObject>& pattern : sheet_->arrayOfDress) on += pattern->activeSelf() ? '1' : '0';
    return on;
  }
  std::string kidWears() {
    std::string on;
    for (const Ref<GameObject>& outfit : kid_->arrayOfDress) on += outfit->activeSelf() ? '1' : '0';
    return on;
  }
  // The patterns in the room, sheet and cloths together, in order.
  std::vector<int> patterns() {
    std::vector<int> all{sheet_->currentDressNumber, clothA_->currentIndexHolding, clothB_->currentIndexHolding};
    std::sort(all.begin(), all.end());
    return all;
  }
  fs::path mainFile() const { return levelDataPath(data.path(), "Room"); }
  fs::path looksFile() const { return looksPath(data.path(), "Room"); }

  SoundRecorder* sounds = nullptr;

 private:
  BedSheetChanger* sheet_ = nullptr;
  ClothAttacherObjects* clothA_ = nullptr;
  ClothAttacherObjects* clothB_ = nullptr;
  CharacterManager* kid_ = nullptr;
};

TEST_F(RoomLooks, ChangedLooksComeBackOneSecondInQuietlyAndAsTheChangesLeftThem) {
  visit();
  // The cloth carrying 2 dropped on the sheet showing 5: they swap, and the cloth falls to the floor.
  ClothAttacherObjects& a = clothA();
  drag(a.transform().position() + Vec3(0, 0.3f, 0), Vec3(2, 0.3f, 0));
  settle();
  ASSERT_EQ(sheet().currentDressNumber, 2);
  ASSERT_EQ(a.currentIndexHolding, 5);
  // The third outfit put on as a scene's button would: the counter keeps its old value, and what
  // is kept is the outfit shown.
  kid().ChangeMyDressTo(2);
  ASSERT_EQ(kid().currentDressNumber, 0);
  ASSERT_TRUE(saver().SaveTheState());
  const nrbf::Parsed<LooksRecord> written = looksFromJson(readAll(looksFile()));
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written.value(), (LooksRecord{{{"Room/Sheet", 2}, {"Room/ClothA", 5}, {"Room/ClothB", 4}, {"Room/Kid", 2}}}));

  visit();
  wait(0.9f);
  EXPECT_EQ(sheetShows(), "000001") << "nothing changes before the second is up";
  sounds->started.clear();
  wait(0.15f);
  EXPECT_EQ(sheetShows(), "001000");
  EXPECT_EQ(sheet().currentDressNumber, 2);
  ClothAttacherObjects& back = clothA();
  EXPECT_EQ(back.currentIndexHolding, 5);
  EXPECT_EQ(back.getComponent<SpriteRenderer>()->sprite->path(), kFoldedLooks[5]);
  // Its collider fits the folded look now shown, as after the swap itself.
  const Vec2 size = back.getComponent<SpriteRenderer>()->sprite->worldSize();
  EXPECT_EQ(back.getComponent<BoxCollider2D>()->size, size);
  EXPECT_EQ(clothB().getComponent<BoxCollider2D>()->size, Vec2(0.8f, 0.8f))
      << "a cloth that kept its pattern keeps its collider";
  EXPECT_EQ(patterns(), (std::vector<int>{2, 4, 5})) << "still one of each";
  EXPECT_EQ(kidWears(), "001");
  EXPECT_EQ(kid().currentDressNumber, 2) << "the counter says what is worn";
  EXPECT_EQ(sounds->started, std::vector<std::string>{}) << "shown quietly";
  EXPECT_EQ(countLogged("looks"), 0);
}

TEST_F(RoomLooks, ARecordFromBeforeLooksWereKeptLoadsAsBefore) {
  visit();
  kid().ChangeMyDressTo(1);
  kid().transform().setLocalPosition({4, -2, 0});
  ASSERT_TRUE(saver().SaveTheState());
  fs::remove(looksFile());

  visit();
  wait(1.5f);
  EXPECT_EQ(kid().transform().localPosition(), Vec3(4, -2, 0)) << "the save record comes back";
  EXPECT_EQ(kidWears(), "100") << "in the outfit the room was laid out with";
  EXPECT_EQ(countLogged("looks"), 0) << "no file of looks is nothing to say";
}

// Whatever is wrong with the side file, it is said once with its reason, no look changes (nothing
// applied in part, nothing out of bounds), and the room's save record still comes back.
TEST_F(RoomLooks, ASideFileTheRoomCannotUseIsLoggedOnceAndChangesNoLook) {
  std::string thousands = R"({"version": 1, "looks": {)";
  for (int i = 0; i < 2000; ++i) thousands += std::string(i ? ", " : "") + "\"Room/Thing" + std::to_string(i) + "\": 0";
  thousands += "}}";
  const std::string deep = R"({"version": 1, "looks": {"Room/Kid": )" + std::string(20000, '[') + std::string(20000, ']') + "}}";
  struct Case {
    const char* what;
    std::string text;  // "cut": the good file's first half; "folder": a folder of that name
    const char* reason;
  };
  const Case cases[] = {
      {"not JSON", "hello, these are not looks", "(not JSON)"},
      {"an empty file", "", "(not JSON)"},
      {"a cut-off file", "cut", "(not JSON)"},
      {"larger than a record of looks", std::string(kLargestLooksFile + 1, ' '), "longer than the 65536 bytes allowed"},
      {"a folder", "folder", "(not a regular file)"},
      {"a list", "[1, 2]", "(not a record of looks)"},
      {"no version", R"({"looks": {}})", "(no version number)"},
      {"a version in words", R"({"version": "1", "looks": {}})", "(no version number)"},
      {"a later version", R"({"version": 2, "looks": {}})", "(version 2, not one this game reads)"},
      {"looks as a list", R"({"version": 1, "looks": [2]})", "(no looks)"},
      {"a look in words", R"({"version": 1, "looks": {"Room/Kid": "two"}})", R"(the look of "Room/Kid" is not a whole number)"},
      {"a fraction", R"({"version": 1, "looks": {"Room/Kid": 1.5}})", "is not a whole number"},
      {"a flag", R"({"version": 1, "looks": {"Room/Kid": true}})", "is not a whole number"},
      {"nested deep", deep, R"(the look of "Room/Kid" is not a whole number)"},
      {"beyond any number", R"({"version": 1, "looks": {"Room/Kid": 18446744073709551615}})", "beyond any look"},
      {"before the first look", R"({"version": 1, "looks": {"Room/Kid": -1}})", R"(look -1 of "Room/Kid" is not one of its 3)"},
      {"past the last look", R"({"version": 1, "looks": {"Room/Kid": 3}})", R"(look 3 of "Room/Kid" is not one of its 3)"},
      {"a thing the room lacks", R"({"version": 1, "looks": {"Room/Kid": 1, "Room/No\nbody": 0}})",
       R"(no thing of the room that keeps a look is at "Room/No\nbody")"},
      {"thousands of entries", thousands, "(2000 looks for the 4 things of the room that keep one)"},
      {"two of one pattern", R"({"version": 1, "looks": {"Room/Sheet": 2}})",
       "the patterns of the sheets and folded cloths are not the room's own patterns exchanged among them"},
  };
  visit();
  kid().ChangeMyDressTo(1);
  kid().transform().setLocalPosition({4, -2, 0});
  ASSERT_TRUE(saver().SaveTheState());
  const std::string good = readAll(looksFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(looksFile());
    if (c.text == "folder") fs::create_directory(looksFile());
    else std::ofstream(looksFile(), std::ios::binary) << (c.text == "cut" ? good.substr(0, good.size() / 2) : c.text);
    Log::clear();
    visit();
    wait(1.5f);
    EXPECT_EQ(countLogged("The saved looks of Room cannot be used"), 1);
    EXPECT_EQ(countLogged(c.reason), 1);
    EXPECT_EQ(countLogged("the room shows its own looks"), 1);
    EXPECT_EQ(kidWears(), "100");
    EXPECT_EQ(sheetShows(), "000001");
    EXPECT_EQ(patterns(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(kid().transform().localPosition(), Vec3(4, -2, 0)) << "the save record comes back all the same";
  }
}

TEST_F(RoomLooks, ASaveThatCannotBeWrittenLeavesBothFilesWhole) {
  visit();
  ASSERT_TRUE(saver().SaveTheState());
  const std::string mainBefore = readAll(mainFile()), looksBefore = readAll(looksFile());
  kid().ChangeMyDressTo(2);
  kid().transform().setLocalPosition({4, -2, 0});

  // The save record fails first, and the looks are not written without it, so the two stay a pair.
  bool savedOnFullDisk = false;
  {
    FullDisk full;
    if (!full.active()) GTEST_SKIP() << "cannot limit the size of files here";
    savedOnFullDisk = saver().SaveTheState();
  }
  EXPECT_FALSE(savedOnFullDisk);
  EXPECT_EQ(readAll(mainFile()), mainBefore);
  EXPECT_EQ(readAll(looksFile()), looksBefore);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data.path())) ++files;
  EXPECT_EQ(files, 2) << "no temporary file left behind";

  // The looks' name taken by a folder: the save record is written, the looks are not, and the
  // save says it failed.
  fs::remove(looksFile());
  fs::create_directory(looksFile());
  EXPECT_FALSE(saver().SaveTheState());
  EXPECT_EQ(countLogged("The looks could not be saved; the last saved looks stay"), 1);
  EXPECT_NE(readAll(mainFile()), mainBefore);
  EXPECT_TRUE(fs::is_directory(looksFile()));
}

}  // namespace
}  // namespace mh::test
