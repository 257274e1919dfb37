#pragma once
// Reads a JSON resource of the assets folder by resource path: "Door/Open" in the folder
// "animations" is assets/animations/Door/Open.json. Paths from scene files stay inside the folder.
#include <string>
#include <string_view>

namespace mh::ResourceText {

// False with an error naming the resource (bad path, missing or unreadable file).
bool read(std::string_view folder, const std::string& resourcePath, std::string& text, std::string& error);

}  // namespace mh::ResourceText
