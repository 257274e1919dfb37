#pragma once
// Reading a whole file named by a user (a script, a JSON record) without trusting the name: a
// folder is refused, and so is anything longer than the caller's cap, which also keeps an
// endless stream (`/dev/zero`, a pipe that never ends) from filling the memory. Streams that do
// end (a FIFO, `/dev/stdin`) are read like files.
#include <cstddef>
#include <filesystem>
#include <string>

namespace mh {

// Fills `text` with the file's bytes; returns an error naming the file, or empty on success.
std::string readTextFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text);

}  // namespace mh
