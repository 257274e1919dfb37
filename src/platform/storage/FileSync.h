#pragma once
// File calls that differ between platforms; the backend implements these.
#include <cstdio>
#include <filesystem>

namespace mh {

// Flushes the stream and asks the system to put the file's data on the disk.
bool syncFileToDisk(std::FILE* file);
// Makes a rename inside the folder durable (a no-op where the platform needs none). In a browser
// this also starts copying a kept folder back to the browser's store, so the file outlives a
// reload of the page.
bool syncFolderToDisk(const std::filesystem::path& folder);
// Keeps `folder` across runs where the platform's files do not outlive the program (a browser
// page: the folder lives in the browser's IndexedDB and is brought back now, which takes a
// moment); nothing elsewhere. Call it before anything reads the folder.
void openKeptFolder(const std::filesystem::path& folder);
// True once a folder given to openKeptFolder has been brought back (at once off the web).
bool keptFolderReady();
// Opens an existing stream (FIFO, terminal, open descriptor) to append to, never creating it and
// never waiting for a reader that is not there; null with `error` set (an errno value) if not.
std::FILE* openStreamForWriting(const std::filesystem::path& stream, int& error);

}  // namespace mh
