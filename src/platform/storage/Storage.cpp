#include "platform/storage/Storage.h"

#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/storage/AtomicFile.h"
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

// A save takes milliseconds; a temporary this old belongs to a write that was killed, not to
// one that another copy of the game is making right now.
constexpr std::chrono::minutes kStaleTemporaryAge{5};

// Creates the folder if needed and clears the temporaries that killed writes left in it, which
// would otherwise pile up for ever.
void openFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::error("Cannot create the data folder " + folder.string() + ": " + error.message());
  removeStaleTemporaries(folder, kStaleTemporaryAge);
}

}  // namespace

void Storage::setDataFolder(const std::filesystem::path& folder) {
  StorageState& s = state();
  s.folder = folder;
  s.settings.reset();
  openFolder(folder);
}

const std::filesystem::path& Storage::dataFolder() {
  StorageState& s = state();
  if (!s.folder) {
    const ProjectSettings& project = Project::settings();
    if (std::optional<std::filesystem::path> pref = platformPrefPath(project.organisation, project.application)) {
      s.folder = *pref;
    } else {
      s.folder = std::filesystem::current_path() / (project.application + "Data");
      Log::error("The platform has no per-app folder; keeping data in " + s.folder->string());
    }
    openFolder(*s.folder);
  }
  return *s.folder;
}

Settings& Storage::settings() {
  StorageState& s = state();
  if (!s.settings) s.settings = std::make_unique<Settings>(dataFolder() / kSettingsFileName);
  return *s.settings;
}

}  // namespace mh
