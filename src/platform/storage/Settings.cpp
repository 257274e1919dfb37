/*
 * Keeps the integers in a map that the constructor fills from the JSON file and that setInt()
 * writes back whole after each change. Reads are served from the map alone, so an edit made to the
 * file by another program goes unseen and is overwritten by the next save.
 */
#include "platform/storage/Settings.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace mh {
namespace {

constexpr std::uintmax_t kLargestSettingsFile = 1 << 20;

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

int Settings::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Setting the value already stored costs no disk write; a new key is saved even when its value
  // is 0.
  if (it != values_.end() && it->second == value) return;
  values_.insert_or_assign(std::string(key), value);
  save();
}

void Settings::load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  // Entries read before the bad one are dropped too, so a file is taken whole or not at all. The
  // file itself stays until the next change replaces it.
  auto discard = [&](std::string_view why) {
    values_.clear();
    Log::error("Settings file " + file_.string() + " is unreadable (" + std::string(why) +
               "); starting with no stored settings");
  };
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error) return discard(error.message());
  if (size > kLargestSettingsFile) return discard("too large");
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) return discard("cannot read it");
  // The false turns exceptions off: bad JSON comes back as a discarded value, tested below.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return discard("not a JSON object");
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) return discard("\"" + key + "\" is not an integer");
    // Read wide first, so 3000000000 is seen to be above the int limit of 2147483647 instead of
    // being cut to fit.
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      return discard("\"" + key + "\" is out of range");
    }
    values_.emplace(key, static_cast<int>(number));
  }
}

void Settings::save() const {
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;
  std::error_code ignored;
  // The temporary file is created in this folder, so it must exist first; if it cannot be made,
  // the write below fails and is logged.
  if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ignored);
  WriteStatus status = writeFileAtomically(file_, json.dump(2) + "\n");
  if (!status.ok()) Log::error("Cannot store settings: " + status.error);
}

}  // namespace mh
