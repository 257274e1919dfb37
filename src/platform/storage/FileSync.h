#pragma once
// Pushing written data to the disk is a platform call; the backend implements these.
#include <cstdio>
#include <filesystem>

namespace mh {

// Flushes the stream and asks the system to put the file's data on the disk.
bool syncFileToDisk(std::FILE* file);
// Makes a rename inside the folder durable (a no-op where the platform needs none).
bool syncFolderToDisk(const std::filesystem::path& folder);

}  // namespace mh
