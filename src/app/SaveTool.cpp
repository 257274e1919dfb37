/*
 * Turns a room's save file into JSON text, or JSON text into a save file, with the direction
 * picked from the words after "save". Showing loads the file and prints its record; writing reads
 * the text, parses it, checks the array lengths and only then saves. A step that fails ends the
 * chain with one line on the error stream and code 1, so the output file is not touched until the
 * input has passed its checks.
 */
#include "app/SaveTool.h"

#include <iostream>

#include "persistence/LevelDataFile.h"
#include "persistence/LevelDataJson.h"
#include "platform/storage/TextFile.h"

namespace mh::app {
namespace {

constexpr const char* kUsage =
    "usage: meadowhouse save show FILE | meadowhouse save write JSON OUT [--library NAME] (see meadowhouse save --help)";

// A save file's record as JSON takes a few times the file's bytes; a larger text is no record.
constexpr std::size_t kLargestRecordJson = 4 * kLargestSaveFile;

int failWith(std::ostream& err, const std::string& line) {
  err << "meadowhouse save: " << line << '\n';
  return 1;
}

int show(const std::string& file, std::ostream& out, std::ostream& err) {
  const LevelDataLoad load = loadLevelData(file);
  switch (load.status) {
    case LevelDataLoad::Status::NoFile:
      return failWith(err, file + ": no such file");
    case LevelDataLoad::Status::Unreadable:
      return failWith(err, file + ": not a readable save file: " + load.reason);
    case LevelDataLoad::Status::Loaded:
      // Only this status reaches the print below, so load.record is used only after a good load.
      break;
  }
  out << levelDataToJson(load.record);
  // A stream that has failed by now gives code 1 without a message of its own.
  return out ? 0 : 1;
}

int write(const std::string& jsonFile, const std::string& outFile, const std::string& libraryName,
          std::ostream& err) {
  std::string text;
  if (std::string error = readTextFile(jsonFile, kLargestRecordJson, text); !error.empty()) return failWith(err, error);
  const nrbf::Parsed<MyLevelData> record = levelDataFromJson(text);
  if (!record) return failWith(err, jsonFile + ": bad save record JSON: " + record.error());
  // The room's saver reads entry i of every per-object array for its i-th object.
  if (std::string mismatch = record.value().perObjectLengthMismatch(); !mismatch.empty())
    return failWith(err, jsonFile + ": bad save record: " + mismatch + "; the per-object arrays must be equally long");
  const WriteStatus status = saveLevelData(outFile, record.value(), libraryName);
  if (!status.ok()) return failWith(err, status.error);
  return 0;
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << kSaveToolHelp;
    return out ? 0 : 1;
  }
  if (args.size() == 2 && args[0] == "show") return show(args[1], out, err);
  if (args.size() == 3 && args[0] == "write") return write(args[1], args[2], std::string(kGameLibraryName), err);
  // Word counts must match exactly: "write a.json b.dat --library" has four words, fits no case
  // and ends at the usage line.
  if (args.size() == 5 && args[0] == "write" && args[3] == "--library") {
    if (args[4].empty()) return failWith(err, "the library name must not be empty");
    return write(args[1], args[2], args[4], err);
  }
  return failWith(err, kUsage);
}

int runSaveTool(const std::vector<std::string>& args) { return runSaveTool(args, std::cout, std::cerr); }

}  // namespace mh::app
