// fsync for files and folders on POSIX systems (Linux, Android, macOS).
#include <fcntl.h>
#include <unistd.h>

#include "platform/storage/FileSync.h"

namespace mh {

bool syncFileToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
  return ::fsync(::fileno(file)) == 0;
}

bool syncFolderToDisk(const std::filesystem::path& folder) {
  int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return false;
  bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  return synced;
}

}  // namespace mh
