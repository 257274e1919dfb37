#include "platform/storage/Storage.h"

#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/PrefPath.h"
#include "platform/storage/Settings.h"

namespace mh {
namespace {

struct StorageState {
  std::optional<std::filesystem::path> folder;
  std::unique_ptr<Settings> settings;
};

StorageState& state() {
  static StorageState s;
  return s;
}

void ensureFolderExists(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::error("Cannot create the data folder " + folder.string() + ": " + error.message());
}

}  // namespace

void Storage::setDataFolder(const std::filesystem::path& folder) {
  StorageState& s = state();
  s.folder = folder;
  s.settings.reset();
  ensureFolderExists(folder);
}

const std::filesystem::path& Storage::dataFolder() {
  StorageState& s = state();
  if (!s.folder) {
    if (std::optional<std::filesystem::path> pref = platformPrefPath()) {
      s.folder = *pref;
    } else {
      s.folder = std::filesystem::current_path() / "MeadowHouseData";
      Log::error("The platform has no per-app folder; keeping data in " + s.folder->string());
    }
    ensureFolderExists(*s.folder);
  }
  return *s.folder;
}

Settings& Storage::settings() {
  StorageState& s = state();
  if (!s.settings) s.settings = std::make_unique<Settings>(dataFolder() / kSettingsFileName);
  return *s.settings;
}

}  // namespace mh
