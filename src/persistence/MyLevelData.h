#pragma once
// The save record of one room: what the state saver fills on leaving and applies on coming back.
// Every array may be null (a file may carry null arrays); the sizing constructor makes them all
// present. Member names and order are those of the save file.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/serializationInfo.h"

namespace mh {

struct MyLevelData {
  // All arrays null and CameraX 0, as a decoded record starts out.
  MyLevelData() = default;
  // Arrays of the given sizes filled with 0, false, null strings and {0, 0}; negative sizes are
  // a programming error and throw std::invalid_argument.
  MyLevelData(std::int32_t size, std::int32_t allObjectSize, std::int32_t generatorSize,
              std::int32_t switcherSize, std::int32_t StateChangerSize);

  std::optional<std::vector<float>> arrayOfPositionsX;
  std::optional<std::vector<float>> arrayOfPositionsY;
  std::optional<std::vector<float>> arrayOfPositionsZ;
  std::optional<std::vector<float>> arrayOfLocalScaleX;
  std::optional<std::vector<std::int32_t>> arrayOfBaseSortingOrder;
  std::optional<std::vector<std::optional<std::string>>> arrayOfSortingLayerName;
  std::optional<std::vector<bool>> arrayOfIsAllowToDrag;
  std::optional<std::vector<bool>> arrayOfActiveStatus;
  std::optional<std::vector<std::int32_t>> arrayOfGeneratorObjectUsed;
  std::optional<std::vector<bool>> arrayOfSwitcherObjectsUsed;
  std::optional<std::vector<std::int32_t>> arrayOfStateChangerObjectsUsed;
  std::optional<std::vector<serializationInfo>> arrayOfStructure;
  float CameraX = 0.0f;

  bool operator==(const MyLevelData&) const = default;

  // Empty when the per-object arrays (positions to active status) that are present all have one
  // length, as the state saver writes them; otherwise names the first two that differ.
  std::string perObjectLengthMismatch() const;
};

inline constexpr std::string_view kLevelDataClassName = "MyLevelData";
inline constexpr std::string_view kParentLinkClassName = "serializationInfo";

inline constexpr std::array<std::string_view, 13> kLevelDataMemberNames = {
    "arrayOfPositionsX",          "arrayOfPositionsY",
    "arrayOfPositionsZ",          "arrayOfLocalScaleX",
    "arrayOfBaseSortingOrder",    "arrayOfSortingLayerName",
    "arrayOfIsAllowToDrag",       "arrayOfActiveStatus",
    "arrayOfGeneratorObjectUsed", "arrayOfSwitcherObjectsUsed",
    "arrayOfStateChangerObjectsUsed", "arrayOfStructure",
    "CameraX"};

}  // namespace mh
