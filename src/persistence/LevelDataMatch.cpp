/*
 * Compares a decoded save record with the list sizes of the room about to read it and gives the
 * first reason they do not fit. It works in two passes: array lengths against list sizes, then,
 * once those agree, the values themselves. The second pass relies on the first, because it pairs
 * entries of the record with entries of the room by index. Nothing here changes the record or the
 * room; the result is a message or nothing.
 */
#include "persistence/LevelDataMatch.h"

#include <cmath>

namespace mh {
namespace {

// A null array stands for an empty one: a writer may leave an empty list out.
template <class T>
std::size_t lengthOf(const std::optional<std::vector<T>>& array) {
  return array ? array->size() : 0;
}

// The member argument is an index into kLevelDataMemberNames, used only for the message, so it has
// to match the array passed beside it. A null array passes when the room's list is empty and
// otherwise reports 0 entries.
template <class T>
std::optional<std::string> lengthMismatch(const std::optional<std::vector<T>>& array, std::size_t expected,
                                          std::size_t member, const char* list) {
  const std::size_t length = lengthOf(array);
  if (length == expected) return std::nullopt;
  return std::string(kLevelDataMemberNames[member]) + " has " + std::to_string(length) + " entries for the " +
         std::to_string(expected) + " of " + list;
}

// NaN and both infinities are refused, and the message gives the index of the first one found. A
// null array has nothing to refuse.
std::optional<std::string> nonFinite(const std::optional<std::vector<float>>& array, std::size_t member) {
  if (!array) return std::nullopt;
  for (std::size_t i = 0; i < array->size(); ++i)
    if (!std::isfinite((*array)[i]))
      return std::string(kLevelDataMemberNames[member]) + "[" + std::to_string(i) + "] is not a finite number";
  return std::nullopt;
}

// Both ends of the range are allowed: 1048576 and -1048576 pass, 1048577 does not.
std::optional<std::string> sortingOrderMismatch(const std::optional<std::vector<std::int32_t>>& orders) {
  if (!orders) return std::nullopt;
  for (std::size_t i = 0; i < orders->size(); ++i)
    if ((*orders)[i] < -kLargestSavedSortingOrder || (*orders)[i] > kLargestSavedSortingOrder)
      return "arrayOfBaseSortingOrder[" + std::to_string(i) + "] is " + std::to_string((*orders)[i]) +
             ", beyond any draw order of a room";
  return std::nullopt;
}

// Checks that both indices of each link can be used on a list of count transforms. With a count of
// 5, a child may be 0 to 4 and a parent -1 to 4.
std::optional<std::string> linkMismatch(const std::vector<serializationInfo>& links, std::size_t count) {
  // The sign is tested before the cast, since a negative index cast to std::size_t would become a
  // huge number.
  const auto inList = [count](std::int32_t index) { return index >= 0 && static_cast<std::size_t>(index) < count; };
  for (std::size_t i = 0; i < links.size(); ++i) {
    const std::string entry = "arrayOfStructure[" + std::to_string(i) + "]";
    if (!inList(links[i].childIndex))
      return entry + ".childIndex " + std::to_string(links[i].childIndex) + " is outside arrayOfAllObjects";
    // A parent of -1 is accepted as an entry that points at no transform in the list; a child has
    // no such exception.
    if (links[i].parentIndex != -1 && !inList(links[i].parentIndex))
      return entry + ".parentIndex " + std::to_string(links[i].parentIndex) + " is outside arrayOfAllObjects";
  }
  return std::nullopt;
}

// Reads looks at the index of each count, so counts must not be the longer of the two; the caller
// makes sure of that by comparing lengths first. The upper bound is inclusive: with 3 looks,
// counts 0 to 3 pass and 4 is refused.
std::optional<std::string> tapCountMismatch(const std::vector<std::int32_t>& counts, const std::vector<int>& looks) {
  for (std::size_t i = 0; i < counts.size(); ++i)
    if (counts[i] < 0 || counts[i] > looks[i])
      return "arrayOfStateChangerObjectsUsed[" + std::to_string(i) + "] is " + std::to_string(counts[i]) +
             " for a state changer of " + std::to_string(looks[i]) + " looks";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> levelDataMismatch(const MyLevelData& r, const SaverListSizes& lists) {
  const char* objects = "arrayOfObjectStateToSave";
  std::optional<std::string> reason;
  // Each check runs only while no earlier one has found a reason.
  auto check = [&reason](std::optional<std::string> found) {
    // The argument has already been worked out when this runs, so a later helper still does its
    // work; only its result is dropped. That keeps the first reason in call order, but it cannot
    // shield a helper from input it must not see.
    if (!reason) reason = std::move(found);
  };
  // The numbers passed here are positions in kLevelDataMemberNames, and must move with it if a
  // member is added or reordered.
  check(lengthMismatch(r.arrayOfPositionsX, lists.objects, 0, objects));
  check(lengthMismatch(r.arrayOfPositionsY, lists.objects, 1, objects));
  check(lengthMismatch(r.arrayOfPositionsZ, lists.objects, 2, objects));
  check(lengthMismatch(r.arrayOfLocalScaleX, lists.objects, 3, objects));
  check(lengthMismatch(r.arrayOfBaseSortingOrder, lists.objects, 4, objects));
  check(lengthMismatch(r.arrayOfSortingLayerName, lists.objects, 5, objects));
  check(lengthMismatch(r.arrayOfIsAllowToDrag, lists.objects, 6, objects));
  check(lengthMismatch(r.arrayOfActiveStatus, lists.objects, 7, objects));
  check(lengthMismatch(r.arrayOfGeneratorObjectUsed, lists.generators, 8, "arrayOfGeneratorsObjects"));
  check(lengthMismatch(r.arrayOfSwitcherObjectsUsed, lists.switchers, 9, "arrayOfSwitcherObjects"));
  check(lengthMismatch(r.arrayOfStateChangerObjectsUsed, lists.stateChangerLooks.size(), 10,
                       "arrayOfStateChangerObjects"));
  check(lengthMismatch(r.arrayOfStructure, lists.allObjects, 11, "arrayOfAllObjects"));
  // This return has to come before the value checks: tapCountMismatch would read past the end of
  // stateChangerLooks if the saved array were longer.
  if (reason) return reason;
  // Lengths agree from here on, so every array below is as long as its list.
  check(nonFinite(r.arrayOfPositionsX, 0));
  check(nonFinite(r.arrayOfPositionsY, 1));
  check(nonFinite(r.arrayOfLocalScaleX, 3));
  check(sortingOrderMismatch(r.arrayOfBaseSortingOrder));
  if (!std::isfinite(r.CameraX)) check(std::string("CameraX is not a finite number"));
  if (r.arrayOfStructure) check(linkMismatch(*r.arrayOfStructure, lists.allObjects));
  if (r.arrayOfStateChangerObjectsUsed) check(tapCountMismatch(*r.arrayOfStateChangerObjectsUsed, lists.stateChangerLooks));
  return reason;
}

}  // namespace mh
