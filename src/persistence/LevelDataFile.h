#pragma once
// A room's save file on disk: <data folder>/<scene name>.dat, holding one MyLevelData.
// Loading never throws and never crashes on a bad file: it says whether there was a record, no
// file at all, or a file that cannot be used and why (the saver logs that and starts afresh).
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/LevelDataCodec.h"
#include "persistence/MyLevelData.h"
#include "platform/storage/AtomicFile.h"

namespace mh {

struct LevelDataLoad {
  enum class Status { Loaded, NoFile, Unreadable };

  Status status = Status::NoFile;
  MyLevelData record;        // when Loaded
  std::string libraryName;   // when Loaded: the library the file's record names
  std::string reason;        // when Unreadable
};

// A save file is a few kilobytes; anything far larger is not one of ours.
inline constexpr std::uintmax_t kLargestSaveFile = 16u << 20;

std::filesystem::path levelDataPath(const std::filesystem::path& dataFolder, std::string_view sceneName);

LevelDataLoad loadLevelData(const std::filesystem::path& file);

// Replaces the file atomically: a failed or interrupted write leaves the previous file as it was,
// and so does a record whose file loadLevelData() would refuse (too many elements, too large).
WriteStatus saveLevelData(const std::filesystem::path& file, const MyLevelData& record,
                          std::string_view libraryName = kGameLibraryName, const AtomicWriteHooks& hooks = {});

}  // namespace mh
