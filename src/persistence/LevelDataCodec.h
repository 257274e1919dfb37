#pragma once
// Turns a room's save record into the bytes of its save file and back. The bytes are the record's
// object graph in the binary object-graph format, laid out as the standard writer lays it out.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/MyLevelData.h"
#include "platform/nrbf/Parsed.h"

namespace mh {

// The code library our save files name; version, culture and key token as the format expects.
inline constexpr std::string_view kGameLibraryName =
    "MeadowHouse, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct DecodedLevelData {
  MyLevelData record;
  std::string libraryName;  // of the library the record's class names; empty for a system class
};

std::vector<std::byte> encodeLevelData(const MyLevelData& record,
                                       std::string_view libraryName = kGameLibraryName);

nrbf::Parsed<DecodedLevelData> decodeLevelData(std::span<const std::byte> bytes);

}  // namespace mh
