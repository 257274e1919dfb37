#pragma once
// Reads a binary object-graph stream into a Graph. Strict and safe for untrusted files: every
// count is bounded by the bytes left, nesting is limited, every id is unique and every reference
// and library id is resolved; anything else comes back as a DecodeError, never a crash.
#include <cstddef>
#include <span>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Parsed.h"

namespace mh::nrbf {

// Limits that keep a hostile file from costing more than a save file ever needs.
inline constexpr int kMaxNesting = 32;
// Runs of nulls let a few bytes stand for many elements, so the element count of all arrays
// together also has a ceiling: 262,144, enough for rooms of some 25,000 objects where real rooms
// hold a few hundred, and small enough that a hostile file costs at most a few megabytes.
inline constexpr std::size_t kMaxTotalArrayElements = std::size_t{1} << 18;

Parsed<Graph> readGraph(std::span<const std::byte> bytes);

}  // namespace mh::nrbf
