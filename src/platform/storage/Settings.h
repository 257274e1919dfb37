#pragma once
// Stored integer settings ("ConsentSet", "Privacy", "rate", ...) kept in one small JSON file.
// Every change is written through at once, atomically; a missing file means no settings, and a
// corrupt one is logged and treated as no settings.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace mh {

class Settings {
 public:
  explicit Settings(std::filesystem::path file);

  int getInt(std::string_view key, int defaultValue = 0) const;
  void setInt(std::string_view key, int value);
  bool hasKey(std::string_view key) const;

  const std::map<std::string, int, std::less<>>& values() const { return values_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void save() const;

  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace mh
