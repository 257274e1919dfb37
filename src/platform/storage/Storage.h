#pragma once
// Where the game keeps what outlives a run: the data folder (save files, settings) and the
// stored integer settings in it.
#include <filesystem>
#include <string_view>

namespace mh {

class Settings;

class Storage {
 public:
  // Chooses the data folder (from --data-dir); created if missing, and cleared of the stale
  // temporary files of writes that were killed half-way. Settings already loaded from
  // an earlier folder are dropped, so the next settings() call reads the new folder's file.
  static void setDataFolder(const std::filesystem::path& folder);
  // The chosen folder, or else the platform's per-app folder for the project (or, if the platform
  // has none, an "<application>Data" folder in the working directory, which is logged).
  static const std::filesystem::path& dataFolder();
  // The stored integer settings of the data folder, loaded on first use.
  static Settings& settings();

  static constexpr std::string_view kSettingsFileName = "settings.json";
};

}  // namespace mh
