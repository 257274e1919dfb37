// File syncs on POSIX systems (Linux, Android, macOS): fsync for files and folders. Their files
// are kept as soon as they are on the disk, so there is nothing to bring back at start.
#include <fcntl.h>
#include <unistd.h>

#include "platform/storage/FileSync.h"

namespace mh {

bool syncFileToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
  return ::fsync(::fileno(file)) == 0;
}

void openKeptFolder(const std::filesystem::path&) {}

bool keptFolderReady() { return true; }

bool syncFolderToDisk(const std::filesystem::path& folder) {
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return false;
  bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

}  // namespace mh
