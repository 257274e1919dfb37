#pragma once
// `meadowhouse save ...`: look into a room's save file, or make one from JSON.
//   save show FILE                      print the record as JSON
//   save write JSON OUT [--library NAME] write the record in JSON as a save file
// Exit code 0 on success; 1 with one line on the error stream for a bad file, bad JSON or bad use.
#include <iosfwd>
#include <string>
#include <vector>

namespace mh::app {

// `args` are the words after "save".
int runSaveTool(const std::vector<std::string>& args);
int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mh::app
