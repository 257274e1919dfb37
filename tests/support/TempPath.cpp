#include "support/TempPath.h"

#include <unistd.h>

namespace mh::test {

std::filesystem::path processTempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

}  // namespace mh::test
