#pragma once
// `meadowhouse save ...`: look into a room's save file, or make one from JSON.
//   save show FILE                      print the record as JSON
//   save write JSON OUT [--library NAME] write the record in JSON as a save file
//   save --help                         the options
// Exit code 0 on success; 1 with one line on the error stream for a bad file, bad JSON or bad use.
#include <iosfwd>
#include <string>
#include <vector>

namespace mh::app {

// What `meadowhouse save --help` prints; the game's --help shows it too.
inline constexpr const char* kSaveToolHelp =
    "meadowhouse save: look into a room's save file, or make one from JSON.\n"
    "  meadowhouse save show FILE                       print the save file FILE as JSON\n"
    "  meadowhouse save write JSON OUT [--library NAME] write the record in JSON as the save file OUT\n"
    "                                                   (NAME: the code library the file names;\n"
    "                                                   default: the game's own)\n"
    "  meadowhouse save --help                          this text\n"
    "A room's save file is <data folder>/<scene name>.dat; the JSON is the layout `save show` prints.\n";

// `args` are the words after "save".
int runSaveTool(const std::vector<std::string>& args);
int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mh::app
