/*
 * Maps a folder and resource path to a .json file under the asset root and reads it whole. The
 * path is checked before the disk is touched; text is set only on success, error only on failure.
 */
#include "platform/anim/ResourceText.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/AssetRoot.h"

namespace mh::ResourceText {

namespace {

bool isSafe(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  const std::filesystem::path p(path);
  if (p.has_root_name() || p.has_root_directory()) return false;
  // Compared part by part, so "a..b" passes while "Door/../Open" is refused.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

bool read(std::string_view folder, const std::string& resourcePath, std::string& text, std::string& error) {
  if (!isSafe(resourcePath)) {
    error = "'" + resourcePath + "' is not a resource path inside " + std::string(folder) + "/";
    return false;
  }
  const std::filesystem::path file = AssetRoot::resolve(std::string(folder) + "/" + resourcePath + ".json");
  std::ifstream in(file);
  if (!in) {
    error = "no resource '" + resourcePath + "' (" + file.generic_string() + ")";
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

}  // namespace mh::ResourceText
