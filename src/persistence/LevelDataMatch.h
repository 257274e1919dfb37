#pragma once
// Whether a save record fits the room that reads it. A record is only meaningful for the scene
// lists that wrote it: after an update that changed a room's content, or from a damaged file,
// the arrays may be shorter or longer than the lists, an index may point outside the transform
// list, or a number may be one the room can never have made. Such a record is not applied at all.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/MyLevelData.h"

namespace mh {

// What the reading room holds, list by list.
struct SaverListSizes {
  std::size_t objects = 0;         // arrayOfObjectStateToSave
  std::size_t allObjects = 0;      // arrayOfAllObjects
  std::size_t generators = 0;      // arrayOfGeneratorsObjects
  std::size_t switchers = 0;       // arrayOfSwitcherObjects
  // How many looks each state changer of arrayOfStateChangerObjects steps through: a saved tap
  // count runs from 0 to that number, so anything beyond it is not this room's.
  std::vector<int> stateChangerLooks;
};

// A room's draw orders are depths of a few hundred; a saved order beyond this is not one it made,
// and keeping saved orders this small keeps the shifts of an object's renderers (its order plus
// their offsets) far from the end of the integers.
inline constexpr std::int32_t kLargestSavedSortingOrder = 1 << 20;

// Empty when the record fits; otherwise the first reason it does not, for the log.
std::optional<std::string> levelDataMismatch(const MyLevelData& record, const SaverListSizes& lists);

}  // namespace mh
