// The test program: the game's project data is installed before any test runs, as the game's own
// main does, so every test sees the game's screen and layer names. Its data folder is one of its
// own, so no test reads or writes the player's saves.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MeadowHouseProject.h"
#include "platform/storage/Storage.h"
#include "support/TempPath.h"

int main(int argc, char** argv) {
  mh::Project::install(mh::app::meadowHouseProject());
  const std::filesystem::path data = mh::test::processTempPath("mh-test-data");
  std::filesystem::remove_all(data);
  mh::Storage::setDataFolder(data);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return result;
}
