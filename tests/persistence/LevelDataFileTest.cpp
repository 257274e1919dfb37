/*
 * Saves records into a temporary folder made for each test and loads them back, checking both the
 * record and the status that comes with it. Loading tells three outcomes apart: no file, a loaded
 * record, and a file that is there but unreadable, which carries a reason. The last test stops a
 * save just before its rename and compares the folder with what it held before.
 */
#include "persistence/LevelDataFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace mh {
namespace {

class LevelDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps runs at the same time out of each other's folders, since TearDown
    // removes the whole folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("mh-level-data-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  static MyLevelData sampleRecord(float cameraX) {
    MyLevelData record(2, 2, 1, 1, 1);
    record.arrayOfSortingLayerName = std::vector<std::optional<std::string>>{"Default", std::nullopt};
    record.arrayOfStructure = std::vector<serializationInfo>{{0, -1}, {1, 0}};
    record.CameraX = cameraX;
    return record;
  }

  std::filesystem::path folder_;
};

TEST_F(LevelDataFileTest, FileIsNamedAfterTheSceneInTheDataFolder) {
  EXPECT_EQ(levelDataPath(folder_, "Bedroom"), folder_ / "Bedroom.dat");
}

TEST_F(LevelDataFileTest, MissingFileIsAFirstVisitNotAnError) {
  const LevelDataLoad load = loadLevelData(folder_ / "KitchenScene.dat");
  EXPECT_EQ(load.status, LevelDataLoad::Status::NoFile);
}

TEST_F(LevelDataFileTest, SavedRecordLoadsBack) {
  const auto file = levelDataPath(folder_, "OfficeScene");
  ASSERT_TRUE(saveLevelData(file, sampleRecord(2.5f)).ok());
  const LevelDataLoad load = loadLevelData(file);
  ASSERT_EQ(load.status, LevelDataLoad::Status::Loaded) << load.reason;
  // Compares against a second record built from the same arguments, so every member that equality
  // covers must survive, the null layer name included.
  EXPECT_EQ(load.record, sampleRecord(2.5f));
  EXPECT_EQ(load.libraryName, kGameLibraryName);
}

TEST_F(LevelDataFileTest, UnusableFilesAreUnreadableWithAReason) {
  const auto garbage = folder_ / "Garbage.dat";
  std::ofstream(garbage) << "this is not a save file";
  const auto empty = folder_ / "Empty.dat";
  // Braces matter here: with parentheses the statement would declare a new variable called empty.
  // The temporary stream creates a file of zero bytes and closes it at once.
  std::ofstream{empty};
  const auto folder = folder_ / "Folder.dat";
  std::filesystem::create_directory(folder);
  for (const auto& file : {garbage, empty, folder}) {
    SCOPED_TRACE(file.filename().string());
    const LevelDataLoad load = loadLevelData(file);
    EXPECT_EQ(load.status, LevelDataLoad::Status::Unreadable);
    EXPECT_FALSE(load.reason.empty());
  }
}

TEST_F(LevelDataFileTest, InterruptedWriteKeepsThePreviousFile) {
  const auto file = levelDataPath(folder_, "PlayGround");
  ASSERT_TRUE(saveLevelData(file, sampleRecord(1.0f)).ok());
  const std::string before = contents(file);

  AtomicWriteHooks crashBeforeRename;
  // Returning false abandons the save at the last step before the new file would take the old
  // one's name.
  crashBeforeRename.beforeRename = [] { return false; };
  const WriteStatus status = saveLevelData(file, sampleRecord(9.0f), kGameLibraryName, crashBeforeRename);

  EXPECT_FALSE(status.ok());
  EXPECT_EQ(contents(file), before);
  EXPECT_EQ(loadLevelData(file).record.CameraX, 1.0f);
  // One entry means only PlayGround.dat is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1)
      << "the abandoned temporary file is removed";
}

}  // namespace
}  // namespace mh
