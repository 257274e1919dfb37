/*
 * Loads and saves a room's record of looks as a JSON text file, with the conversion left to
 * looksFromJson and looksToJson. Loading turns each failure into a status and a reason, and saving
 * runs the text through the same reader before it replaces the file.
 */
#include "persistence/LooksFile.h"

#include "persistence/LooksJson.h"
#include "platform/storage/TextFile.h"

namespace mh {

std::filesystem::path looksPath(const std::filesystem::path& dataFolder, std::string_view sceneName) {
  return dataFolder / (std::string(sceneName) + ".looks.json");
}

LooksLoad loadLooks(const std::filesystem::path& file) {
  LooksLoad load;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // Tested before the error code, which may also be set for a missing path; a missing file is a
  // normal result, not an unreadable one.
  if (status.type() == std::filesystem::file_type::not_found) return load;
  // From here on each early return means Unreadable; only the end of the function changes it to
  // Loaded.
  load.status = LooksLoad::Status::Unreadable;
  if (error) {
    load.reason = error.message();
    return load;
  }
  // Only a plain file: a FIFO would keep the room waiting for a writer that never comes.
  if (!std::filesystem::is_regular_file(status)) {
    load.reason = "not a regular file";
    return load;
  }
  std::string text;
  // An empty string from readTextFile means success, and any other is the reason it failed.
  if (std::string failed = readTextFile(file, kLargestLooksFile, text); !failed.empty()) {
    load.reason = std::move(failed);
    return load;
  }
  nrbf::Parsed<LooksRecord> decoded = looksFromJson(text);
  if (!decoded) {
    load.reason = decoded.error();
    return load;
  }
  load.status = LooksLoad::Status::Loaded;
  load.record = std::move(decoded).value();
  return load;
}

WriteStatus saveLooks(const std::filesystem::path& file, const LooksRecord& record, const AtomicWriteHooks& hooks) {
  const std::string text = looksToJson(record);
  if (const nrbf::Parsed<LooksRecord> check = looksFromJson(text); !check)
    return WriteStatus{file.string() + ": not written: the looks make a file the game could not read back (" +
                       check.error() + ")"};
  return writeFileAtomically(file, text, hooks);
}

}  // namespace mh
