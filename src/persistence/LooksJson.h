#pragma once
// The side record of looks as text: {"version": 1, "looks": {"<path>": <look>, ...}}. JSON rather
// than a second binary object graph: no other tool reads it, a parent or a bug report can read
// it as it stands, and the game already carries a JSON reader. Reading is strict and bounded, as
// the text comes from a file anyone may have changed.
#include <cstddef>
#include <string>
#include <string_view>

#include "persistence/LooksRecord.h"
#include "platform/nrbf/Parsed.h"

namespace mh {

// The one layout of the record so far; a file of another version is not read.
inline constexpr int kLooksVersion = 1;

// A room keeps a few dozen looks of a path and a number each, a few kilobytes of text; a file
// larger than this is not one the game wrote, and the cap bounds what a hostile one costs to
// read (at most some ten thousand entries, refused afterwards as more than the room keeps).
inline constexpr std::size_t kLargestLooksFile = 64u * 1024u;

// The record is two levels deep; anything nested deeper is left out while reading (so a file of
// brackets costs no stack) and then fails as a value of the wrong type.
inline constexpr int kLooksJsonDepth = 2;

// The looks in the record's order, one a line.
std::string looksToJson(const LooksRecord& record);

// The record, or why the text is not one: not JSON, nested or shaped otherwise, another version,
// a look that is not a whole number. Whether the looks fit a room is the room's to check.
nrbf::Parsed<LooksRecord> looksFromJson(std::string_view text);

// A path from the file as a message quotes it: in quotes, cut short when long.
std::string quotedPath(std::string_view path);

}  // namespace mh
