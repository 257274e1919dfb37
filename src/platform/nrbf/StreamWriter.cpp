/*
 * Appends records to one growing byte buffer, each opening with its record type byte and followed
 * by its fields in the order the format fixes. The record methods are built from the small value
 * calls, which the caller also uses to put raw member values after a class record. The order of
 * calls is not checked here: header goes first, end goes last, and an array header needs as many
 * elements after it as it announces.
 */
#include "platform/nrbf/StreamWriter.h"

#include <limits>
#include <stdexcept>

#include "platform/core/BitCast.h"

namespace mh::nrbf {
namespace {

// Shifting makes the result independent of the machine's byte order: 0x0102 with size 4 gives 02
// 01 00 00. The size may be at most 8, as a shift by 64 bits or more is undefined.
void appendLittleEndian(std::vector<std::byte>& out, std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

void StreamWriter::byte(std::uint8_t value) { bytes_.push_back(static_cast<std::byte>(value)); }

void StreamWriter::int32(std::int32_t value) {
  // The unsigned cast keeps the bit pattern, so -1 becomes FF FF FF FF.
  appendLittleEndian(bytes_, static_cast<std::uint32_t>(value), 4);
}

void StreamWriter::single(float value) { appendLittleEndian(bytes_, bitCast<std::uint32_t>(value), 4); }

void StreamWriter::boolean(bool value) { byte(value ? 1 : 0); }

void StreamWriter::length(std::size_t count) {
  // Counts are signed in the stream, so a larger one would not survive the cast below.
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("a stream count must fit a signed 32-bit number");
  }
  int32(static_cast<std::int32_t>(count));
}

void StreamWriter::lengthPrefixedString(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("a stream string must fit a signed 32-bit length");
  }
  std::size_t remaining = text.size();
  // The length counts bytes, not characters. It goes out seven bits at a time, lowest group first,
  // with the high bit set while more groups follow: 300 gives AC 02. The test sits at the end so
  // that an empty text still writes its single 00.
  do {
    auto group = static_cast<std::uint8_t>(remaining & 0x7Fu);
    remaining >>= 7;
    byte(remaining ? static_cast<std::uint8_t>(group | 0x80u) : group);
  } while (remaining);
  const auto* data = reinterpret_cast<const std::byte*>(text.data());
  bytes_.insert(bytes_.end(), data, data + text.size());
}

void StreamWriter::header(ObjectId rootId) {
  byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
  int32(rootId);
  int32(-1);  // header id
  int32(1);   // major version
  int32(0);   // minor version
}

void StreamWriter::library(std::int32_t libraryId, std::string_view name) {
  byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
  int32(libraryId);
  lengthPrefixedString(name);
}

// The part both class records with names share. The library id is left to the callers, because in
// the typed record the member types come before it.
void StreamWriter::classInfo(ObjectId id, const ClassMetadata& metadata) {
  int32(id);
  lengthPrefixedString(metadata.name);
  length(metadata.memberNames.size());
  for (const std::string& name : metadata.memberNames) lengthPrefixedString(name);
}

// Writes what a type tag needs besides itself: the primitive's code, a class name, or a class name
// with its library id. The other kinds are complete without it, so nothing is written for them.
void StreamWriter::typeInfo(const MemberType& type) {
  switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      byte(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      lengthPrefixedString(type.className);
      break;
    case BinaryType::Class:
      lengthPrefixedString(type.className);
      int32(type.libraryId);
      break;
    default:
      break;
  }
}

void StreamWriter::classWithMembersAndTypes(ObjectId id, const ClassMetadata& metadata) {
  // Only the number of names is written, and types are matched to names by position, so the two
  // lists must be equally long. Checking before the first byte leaves the buffer unchanged on a
  // throw.
  if (!metadata.memberTypes || metadata.memberTypes->size() != metadata.memberNames.size()) {
    throw std::invalid_argument("a class record with types needs one type per member");
  }
  byte(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
  classInfo(id, metadata);
  // All tags come first and then all the extra data, so the two loops cannot be merged. An Int32
  // member followed by a String member gives 00 01 08.
  for (const MemberType& type : *metadata.memberTypes) byte(static_cast<std::uint8_t>(type.binaryType));
  for (const MemberType& type : *metadata.memberTypes) typeInfo(type);
  int32(metadata.libraryId);
}

// Carries no member types, so the reader has to know them from elsewhere to decode the values that
// follow.
void StreamWriter::classWithMembers(ObjectId id, const ClassMetadata& metadata) {
  byte(static_cast<std::uint8_t>(RecordType::ClassWithMembers));
  classInfo(id, metadata);
  int32(metadata.libraryId);
}

// Borrows names and types from the class record already written under metadataId, so two ids are
// enough.
void StreamWriter::classWithId(ObjectId id, ObjectId metadataId) {
  byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
  int32(id);
  int32(metadataId);
}

void StreamWriter::objectString(ObjectId id, std::string_view text) {
  byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  int32(id);
  lengthPrefixedString(text);
}

void StreamWriter::memberReference(ObjectId id) {
  byte(static_cast<std::uint8_t>(RecordType::MemberReference));
  int32(id);
}

void StreamWriter::memberPrimitiveTyped(const Primitive& value) {
  byte(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
  byte(static_cast<std::uint8_t>(value.type));
  const std::optional<std::size_t> size = fixedPrimitiveSize(static_cast<std::uint8_t>(value.type));
  if (!size) throw std::invalid_argument("only fixed-size primitives are written as members");
  // The value sits in the low bytes of bits, so a Boolean takes one byte and a Double eight.
  appendLittleEndian(bytes_, value.bits, *size);
}

void StreamWriter::objectNull() { byte(static_cast<std::uint8_t>(RecordType::ObjectNull)); }

// A run of 1 takes one byte, a run of 255 two bytes and a run of 256 five. A run of 0 writes
// nothing, as even one null record would fill an element.
void StreamWriter::nullRun(std::size_t count) {
  if (count == 0) return;
  if (count == 1) {
    objectNull();
  } else if (count < 256) {
    byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
    byte(static_cast<std::uint8_t>(count));
  } else {
    byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
    length(count);
  }
}

// The element type is given once, after the length, so the values follow bare, without a record
// each.
void StreamWriter::arraySinglePrimitive(ObjectId id, std::span<const float> values) {
  byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
  int32(id);
  length(values.size());
  byte(static_cast<std::uint8_t>(PrimitiveType::Single));
  for (float value : values) single(value);
}

void StreamWriter::arraySinglePrimitive(ObjectId id, std::span<const std::int32_t> values) {
  byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
  int32(id);
  length(values.size());
  byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  for (std::int32_t value : values) int32(value);
}

// A vector of bool need not store its elements as separate bool objects, so it cannot be passed as
// a span; each value still takes a whole byte in the stream.
void StreamWriter::arraySinglePrimitive(ObjectId id, const std::vector<bool>& values) {
  byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
  int32(id);
  length(values.size());
  byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
  for (bool value : values) boolean(value);
}

// The caller writes the elements next, as string, reference or null records; one null run can
// stand for several elements.
void StreamWriter::arraySingleStringHeader(ObjectId id, std::size_t count) {
  byte(static_cast<std::uint8_t>(RecordType::ArraySingleString));
  int32(id);
  length(count);
}

void StreamWriter::arraySingleObjectHeader(ObjectId id, std::size_t count) {
  byte(static_cast<std::uint8_t>(RecordType::ArraySingleObject));
  int32(id);
  length(count);
}

void StreamWriter::binaryArrayHeader(ObjectId id, std::size_t count, const MemberType& elementType) {
  byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
  int32(id);
  byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
  // With rank 1 and no offset in the array type, exactly one length follows and no lower bound.
  int32(1);  // rank
  length(count);
  byte(static_cast<std::uint8_t>(elementType.binaryType));
  typeInfo(elementType);
}

void StreamWriter::end() { byte(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

}  // namespace mh::nrbf
