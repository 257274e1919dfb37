#pragma once
// Temporary paths of this test process: other checkouts run the same tests on the same machine
// at the same time, so a fixed name in the temporary folder would be shared with them.
#include <filesystem>
#include <string>

namespace mh::test {

// temp/<name>-<process id>; nothing is created.
std::filesystem::path processTempPath(const std::string& name);

}  // namespace mh::test
