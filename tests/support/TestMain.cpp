// The test program: the game's project data is installed before any test runs, as the game's own
// main does, so every test sees the game's screen and layer names.
#include <gtest/gtest.h>

#include "app/MeadowHouseProject.h"

int main(int argc, char** argv) {
  mh::Project::install(mh::app::meadowHouseProject());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
