/*
 * Swaps the global data folder for an emptied temporary one, and puts the previous one back on
 * destruction.
 */
#include "support/TempDataFolder.h"

#include "platform/storage/Storage.h"
#include "support/TempPath.h"

namespace mh::test {

TempDataFolder::TempDataFolder(const std::string& name)
    : path_(processTempPath(name)), previous_(Storage::dataFolder()) {
  std::filesystem::remove_all(path_);
  Storage::setDataFolder(path_);
}

TempDataFolder::~TempDataFolder() {
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  Storage::setDataFolder(previous_);
}

}  // namespace mh::test
