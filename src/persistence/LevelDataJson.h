#pragma once
// The save record as JSON, for people and tools: member names as keys in file order, one member
// a line, arrayOfStructure as [[childIndex, parentIndex], ...], null for a null array or string.
// Floats are printed in the shortest form that reads back to the same 32-bit value; the
// non-finite ones, which JSON cannot hold as numbers, as the strings "NaN", "Infinity", "-Infinity".
#include <string>
#include <string_view>

#include "persistence/MyLevelData.h"
#include "platform/nrbf/Parsed.h"

namespace mh {

std::string levelDataToJson(const MyLevelData& record);

// Strict: every member present, no others, each of its type and range.
nrbf::Parsed<MyLevelData> levelDataFromJson(std::string_view text);

// Shortest text that reads back to exactly `value` as a 32-bit float.
std::string shortestSingleText(float value);

}  // namespace mh
