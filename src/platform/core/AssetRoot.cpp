/*
 * Keeps one process-wide folder path, "assets" under the working directory until set replaces it,
 * and joins relative paths onto it.
 */
#include "platform/core/AssetRoot.h"

namespace mh::AssetRoot {

namespace {
std::filesystem::path& root() {
  static std::filesystem::path r = "assets";
  return r;
}
}  // namespace

void set(std::filesystem::path r) { root() = std::move(r); }
const std::filesystem::path& get() { return root(); }
std::filesystem::path resolve(std::string_view relative) { return root() / std::filesystem::path(relative); }

}  // namespace mh::AssetRoot
