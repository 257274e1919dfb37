#pragma once
// The side record of a room's looks: which look each thing shows (a character's outfit, a bed
// sheet's pattern, a folded cloth's pattern), keyed by the thing's path as the room's scene
// places it. It lives in a file of its own beside the room's save record, whose format has no
// place for looks and must stay as other tools read and write it.
#include <cstdint>
#include <string>
#include <vector>

namespace mh {

struct SavedLook {
  std::string path;       // the thing's object path in the scene as built ("Bedroom/Bed1/...")
  std::int64_t look = 0;  // index of the look it showed; checked against the room before use

  bool operator==(const SavedLook&) const = default;
};

struct LooksRecord {
  std::vector<SavedLook> looks;

  bool operator==(const LooksRecord&) const = default;
};

}  // namespace mh
