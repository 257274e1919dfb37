#pragma once
// File calls that differ between platforms; the backend implements these.
#include <cstdio>
#include <filesystem>

namespace mh {

// Flushes the stream and asks the system to put the file's data on the disk.
bool syncFileToDisk(std::FILE* file);
// Makes a rename inside the folder durable (a no-op where the platform needs none).
bool syncFolderToDisk(const std::filesystem::path& folder);
// Opens an existing stream (FIFO, terminal, open descriptor) to append to, never creating it and
// never waiting for a reader that is not there; null with `error` set (an errno value) if not.
std::FILE* openStreamForWriting(const std::filesystem::path& stream, int& error);

}  // namespace mh
