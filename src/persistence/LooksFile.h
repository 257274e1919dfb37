#pragma once
// A room's side record of looks on disk: <data folder>/<scene name>.looks.json, beside the save
// file <scene name>.dat. Loading never throws: it says whether there was a record, no file at all
// (a room saved before looks were kept, or one that keeps none), or a file that cannot be used and
// why.
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/LooksRecord.h"
#include "platform/storage/AtomicFile.h"

namespace mh {

struct LooksLoad {
  enum class Status { Loaded, NoFile, Unreadable };

  Status status = Status::NoFile;
  LooksRecord record;  // when Loaded
  std::string reason;  // when Unreadable
};

std::filesystem::path looksPath(const std::filesystem::path& dataFolder, std::string_view sceneName);

LooksLoad loadLooks(const std::filesystem::path& file);

// Replaces the file atomically: a failed or interrupted write leaves the previous file as it was,
// and so does a record the reader would refuse.
WriteStatus saveLooks(const std::filesystem::path& file, const LooksRecord& record, const AtomicWriteHooks& hooks = {});

}  // namespace mh
