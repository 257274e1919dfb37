// File calls on POSIX systems (Linux, Android, macOS): fsync for files and folders, streams
// opened without blocking on a FIFO nobody reads.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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

std::FILE* openStreamForWriting(const std::filesystem::path& stream, int& error) {
  // O_NONBLOCK makes opening a FIFO without a reader fail (ENXIO) instead of hanging the game;
  // the writes themselves block as usual.
  const int descriptor = ::open(stream.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    error = errno;
    return nullptr;
  }
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    error = errno;
    ::close(descriptor);
    return nullptr;
  }
  std::FILE* file = ::fdopen(descriptor, "ab");
  if (!file) {
    error = errno;
    ::close(descriptor);
  }
  return file;
}

}  // namespace mh
