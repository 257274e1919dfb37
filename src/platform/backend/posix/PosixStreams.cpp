// Streams on POSIX systems (and the web build's emulation of them), opened without blocking on a
// FIFO nobody reads.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/FileSync.h"

namespace mh {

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
