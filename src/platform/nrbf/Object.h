#pragma once
// The objects a binary object-graph stream defines, as plain values: member and element values
// name other objects by id and never own them, so cycles and shared objects in a hostile stream
// are harmless to whoever walks them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/RecordKinds.h"

namespace mh::nrbf {

using ObjectId = std::int32_t;

// A primitive value as its little-endian bits, tagged with its type.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;

  std::optional<float> asSingle() const {
    if (type != PrimitiveType::Single) return std::nullopt;
    return fromBits<float>();
  }
  std::optional<std::int32_t> asInt32() const {
    if (type != PrimitiveType::Int32) return std::nullopt;
    return fromBits<std::int32_t>();
  }
  std::optional<bool> asBoolean() const {
    if (type != PrimitiveType::Boolean) return std::nullopt;
    return bits != 0;
  }

 private:
  template <typename T>
  T fromBits() const {
    const auto low = static_cast<std::uint32_t>(bits);
    T value;
    std::memcpy(&value, &low, sizeof value);
    return value;
  }
};

struct Null {};
struct Reference {
  ObjectId id = 0;
};
using Value = std::variant<Null, Primitive, Reference>;

// The declared type of one member or of an array's elements.
struct MemberType {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
  std::string className;                           // for SystemClass and Class
  std::int32_t libraryId = 0;                      // for Class
};

// What a class record declares; shared by every object that reuses it through ClassWithId.
struct ClassMetadata {
  std::string name;
  std::vector<std::string> memberNames;
  std::optional<std::vector<MemberType>> memberTypes;  // absent for records without types
  std::int32_t libraryId = 0;                           // 0 for system classes
};

// A class instance; its member values sit in the graph (Graph::valuesOf), in the order of
// metadata->memberNames, so thousands of small objects share one block.
struct ClassObject {
  const ClassMetadata* metadata = nullptr;  // owned by the graph
  std::uint32_t firstValue = 0;
  std::uint32_t valueCount = 0;
};

struct StringObject {
  std::string text;
};

// An array of fixed-size primitives: the stream's own little-endian bytes, not copied (the graph
// is read from bytes that outlive it).
struct PrimitiveArray {
  PrimitiveType type = PrimitiveType::Int32;
  std::size_t length = 0;
  std::span<const std::byte> bytes;
};

// An array of strings, objects or class instances (each element null, or a reference to the
// object that the stream wrote inline or elsewhere). The element type sits apart, keeping every
// object of a graph small.
struct ObjectArray {
  std::unique_ptr<const MemberType> elementType;
  std::vector<Value> elements;
};

using Object = std::variant<ClassObject, StringObject, PrimitiveArray, ObjectArray>;

}  // namespace mh::nrbf
