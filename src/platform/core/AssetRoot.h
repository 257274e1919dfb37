#pragma once
// Where the game's assets/ folder is (scenes, sprites, sounds); `--assets DIR` points at another
// copy so a designer can try new art without a rebuild.
#include <filesystem>
#include <string_view>

namespace mh::AssetRoot {

void set(std::filesystem::path root);
const std::filesystem::path& get();
// root / relative, for a relative path inside the assets folder.
std::filesystem::path resolve(std::string_view relative);

}  // namespace mh::AssetRoot
