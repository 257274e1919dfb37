#pragma once
// The platform's per-app writable folder, kept across runs; the backend implements it.
#include <filesystem>
#include <optional>
#include <string>

namespace mh {

// The folder of this application of this organisation; empty when the platform cannot give one.
std::optional<std::filesystem::path> platformPrefPath(const std::string& organisation, const std::string& application);

}  // namespace mh
