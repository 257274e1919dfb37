/*
 * Builds a save record with its arrays present at given sizes, and checks that the per-object
 * arrays of a record agree in length. The check compares the arrays with each other and knows
 * nothing of a room's lists.
 */
#include "persistence/MyLevelData.h"

#include <stdexcept>

namespace mh {
namespace {

// Refusing a negative size before the cast matters, as -1 would otherwise ask for the largest
// possible vector.
std::size_t checkedSize(std::int32_t size, const char* name) {
  if (size < 0) throw std::invalid_argument(std::string("MyLevelData: negative ") + name);
  return static_cast<std::size_t>(size);
}

}  // namespace

MyLevelData::MyLevelData(std::int32_t size, std::int32_t allObjectSize, std::int32_t generatorSize,
                         std::int32_t switcherSize, std::int32_t StateChangerSize) {
  const std::size_t objects = checkedSize(size, "size");
  // emplace makes the array present even for size 0, so an empty list gives an empty array and not
  // a null one.
  arrayOfPositionsX.emplace(objects, 0.0f);
  arrayOfPositionsY.emplace(objects, 0.0f);
  arrayOfPositionsZ.emplace(objects, 0.0f);
  arrayOfLocalScaleX.emplace(objects, 0.0f);
  arrayOfBaseSortingOrder.emplace(objects, 0);
  // Each element is an empty optional, that is a null string, not a string of length zero.
  arrayOfSortingLayerName.emplace(objects);
  arrayOfIsAllowToDrag.emplace(objects, false);
  arrayOfActiveStatus.emplace(objects, false);
  arrayOfGeneratorObjectUsed.emplace(checkedSize(generatorSize, "generatorSize"), 0);
  arrayOfSwitcherObjectsUsed.emplace(checkedSize(switcherSize, "switcherSize"), false);
  arrayOfStateChangerObjectsUsed.emplace(checkedSize(StateChangerSize, "StateChangerSize"), 0);
  arrayOfStructure.emplace(checkedSize(allObjectSize, "allObjectSize"));
}

// Null arrays are skipped here, not counted as length 0. With X null, Y and Z of 5 and scales of
// 4, the result names arrayOfPositionsY with 5 and arrayOfLocalScaleX with 4.
std::string MyLevelData::perObjectLengthMismatch() const {
  struct Entry {
    std::string_view name;
    std::optional<std::size_t> length;
  };
  auto lengthOf = [](const auto& array) -> std::optional<std::size_t> {
    if (!array) return std::nullopt;
    return array->size();
  };
  const Entry entries[] = {
      {kLevelDataMemberNames[0], lengthOf(arrayOfPositionsX)},       {kLevelDataMemberNames[1], lengthOf(arrayOfPositionsY)},
      {kLevelDataMemberNames[2], lengthOf(arrayOfPositionsZ)},       {kLevelDataMemberNames[3], lengthOf(arrayOfLocalScaleX)},
      {kLevelDataMemberNames[4], lengthOf(arrayOfBaseSortingOrder)}, {kLevelDataMemberNames[5], lengthOf(arrayOfSortingLayerName)},
      {kLevelDataMemberNames[6], lengthOf(arrayOfIsAllowToDrag)},    {kLevelDataMemberNames[7], lengthOf(arrayOfActiveStatus)},
  };
  // The first present array is the yardstick for the ones after it, so one pass is enough to find
  // a difference.
  const Entry* first = nullptr;
  for (const Entry& e : entries) {
    if (!e.length) continue;
    if (!first) first = &e;
    else if (*e.length != *first->length)
      return std::string(first->name) + " has " + std::to_string(*first->length) + " entries but " + std::string(e.name) +
             " has " + std::to_string(*e.length);
  }
  return {};
}

}  // namespace mh
