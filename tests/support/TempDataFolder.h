#pragma once
// A data folder of the test's own (save files, settings), empty at the start and gone at the end,
// when the folder in use before comes back.
#include <filesystem>
#include <string>

namespace mh::test {

class TempDataFolder {
 public:
  // Makes temp/<name>-<process id> the game's data folder.
  explicit TempDataFolder(const std::string& name);
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace mh::test
