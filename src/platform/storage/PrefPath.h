#pragma once
// The platform's per-app writable folder, kept across runs; the backend implements it.
#include <filesystem>
#include <optional>

namespace mh {

// Empty when the platform cannot give one.
std::optional<std::filesystem::path> platformPrefPath();

}  // namespace mh
