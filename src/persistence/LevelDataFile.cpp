#include "persistence/LevelDataFile.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace mh {
namespace {

void readInto(LevelDataLoad& load, const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    load.reason = error.message();
    return;
  }
  if (size > kLargestSaveFile) {
    load.reason = "file is too large to be a save file";
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    load.reason = "cannot read the file";
    return;
  }
  nrbf::Parsed<DecodedLevelData> decoded = decodeLevelData(bytes);
  if (!decoded) {
    load.reason = decoded.error();
    return;
  }
  load.status = LevelDataLoad::Status::Loaded;
  load.record = std::move(decoded.value().record);
  load.libraryName = std::move(decoded.value().libraryName);
}

}  // namespace

std::filesystem::path levelDataPath(const std::filesystem::path& dataFolder, std::string_view sceneName) {
  return dataFolder / (std::string(sceneName) + ".dat");
}

LevelDataLoad loadLevelData(const std::filesystem::path& file) {
  // One result object, filled in place: returning differently built ones trips a false
  // "maybe uninitialized" warning in GCC 12 on the optional bool vectors.
  LevelDataLoad load;
  load.status = LevelDataLoad::Status::Unreadable;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    load.status = LevelDataLoad::Status::NoFile;
  } else if (error) {
    load.reason = error.message();
  } else if (!std::filesystem::is_regular_file(status)) {
    load.reason = "not a regular file";
  } else {
    readInto(load, file);
  }
  return load;
}

WriteStatus saveLevelData(const std::filesystem::path& file, const MyLevelData& record,
                          std::string_view libraryName, const AtomicWriteHooks& hooks) {
  const std::vector<std::byte> bytes = encodeLevelData(record, libraryName);
  // A file the reader would refuse must never replace a good one: check it against the reader's
  // own limits (its size cap, its element ceiling, ...) by reading it back first.
  if (bytes.size() > kLargestSaveFile)
    return WriteStatus{file.string() + ": not written: the record makes a file larger than a save file may be"};
  if (const nrbf::Parsed<DecodedLevelData> check = decodeLevelData(bytes); !check)
    return WriteStatus{file.string() + ": not written: the record makes a file the game could not read back (" +
                       check.error() + ")"};
  return writeFileAtomically(file, bytes, hooks);
}

}  // namespace mh
