#pragma once
// The object graph held by a binary object-graph stream, as the reader hands it on: every object
// the stream defines, keyed by its id, with member and element values that name other objects by
// id. Values never own other objects, so cycles and shared objects in a hostile stream are
// harmless to whoever walks the graph.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/RecordKinds.h"

namespace mh::nrbf {

using ObjectId = std::int32_t;

// A primitive value as its little-endian bits, tagged with its type.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;

  std::optional<float> asSingle() const;
  std::optional<std::int32_t> asInt32() const;
  std::optional<bool> asBoolean() const;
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

struct ClassObject {
  std::shared_ptr<const ClassMetadata> metadata;
  std::vector<Value> values;  // in the order of metadata->memberNames

  // The value of the named member, or empty when the class has no such member.
  const Value* member(std::string_view name) const;
};

struct StringObject {
  std::string text;
};

// An array of fixed-size primitives, kept as the stream's little-endian bytes.
struct PrimitiveArray {
  PrimitiveType type = PrimitiveType::Int32;
  std::size_t length = 0;
  std::vector<std::byte> bytes;
};

// An array of strings, objects or class instances (each element null, or a reference to the
// object that the stream wrote inline or elsewhere).
struct ObjectArray {
  MemberType elementType;
  std::vector<Value> elements;
};

using Object = std::variant<ClassObject, StringObject, PrimitiveArray, ObjectArray>;

struct Graph {
  ObjectId rootId = 0;
  std::unordered_map<ObjectId, Object> objects;
  std::map<std::int32_t, std::string> libraries;  // library id -> library name

  const Object* find(ObjectId id) const;
  const ClassObject* root() const;
};

}  // namespace mh::nrbf
