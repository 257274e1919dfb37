#include "support/TempPath.h"

#include <unistd.h>

#include <random>

namespace mh::test {

std::filesystem::path processTempPath(const std::string& name) {
  // The web build's C library answers every process with the same id, so a random number drawn
  // once per process tells the test programs that run side by side apart there.
  static const unsigned processToken = std::random_device{}();
  return std::filesystem::temp_directory_path() /
         (name + "-" + std::to_string(getpid()) + "-" + std::to_string(processToken));
}

}  // namespace mh::test
