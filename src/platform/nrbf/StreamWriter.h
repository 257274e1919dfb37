#pragma once
// Writes the records of a binary object-graph stream, byte for byte as the format lays them out.
// It knows records, not graphs: the caller decides the order and the ids (see ObjectIdAllocator).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace mh::nrbf {

class StreamWriter {
 public:
  void header(ObjectId rootId);
  void library(std::int32_t libraryId, std::string_view name);
  // A class record with member names and types, up to and including its library id; the
  // member values follow through the value calls below.
  void classWithMembersAndTypes(ObjectId id, const ClassMetadata& metadata);
  void classWithMembers(ObjectId id, const ClassMetadata& metadata);
  void classWithId(ObjectId id, ObjectId metadataId);
  void objectString(ObjectId id, std::string_view text);
  void memberReference(ObjectId id);
  void memberPrimitiveTyped(const Primitive& value);
  void objectNull();
  // `count` nulls in a row, with the shortest of the three null records.
  void nullRun(std::size_t count);
  void arraySinglePrimitive(ObjectId id, std::span<const float> values);
  void arraySinglePrimitive(ObjectId id, std::span<const std::int32_t> values);
  void arraySinglePrimitive(ObjectId id, const std::vector<bool>& values);
  void arraySingleStringHeader(ObjectId id, std::size_t length);
  void arraySingleObjectHeader(ObjectId id, std::size_t length);
  void binaryArrayHeader(ObjectId id, std::size_t length, const MemberType& elementType);
  void end();

  void single(float value);
  void int32(std::int32_t value);
  void boolean(bool value);
  void byte(std::uint8_t value);
  void lengthPrefixedString(std::string_view text);

  const std::vector<std::byte>& bytes() const { return bytes_; }
  std::vector<std::byte> take() { return std::move(bytes_); }

 private:
  void classInfo(ObjectId id, const ClassMetadata& metadata);
  void typeInfo(const MemberType& type);
  void length(std::size_t count);

  std::vector<std::byte> bytes_;
};

}  // namespace mh::nrbf
