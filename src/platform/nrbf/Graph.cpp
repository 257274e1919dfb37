#include "platform/nrbf/Graph.h"

#include <cstring>

#include "platform/core/BitCast.h"

namespace mh::nrbf {

std::optional<float> Primitive::asSingle() const {
  if (type != PrimitiveType::Single) return std::nullopt;
  return bitCast<float>(static_cast<std::uint32_t>(bits));
}

std::optional<std::int32_t> Primitive::asInt32() const {
  if (type != PrimitiveType::Int32) return std::nullopt;
  return bitCast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<bool> Primitive::asBoolean() const {
  if (type != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;
}

const Value* ClassObject::member(std::string_view name) const {
  const auto& names = metadata->memberNames;
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == name) return &values[i];
  }
  return nullptr;
}

const Object* Graph::find(ObjectId id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const ClassObject* Graph::root() const {
  const Object* object = find(rootId);
  return object ? std::get_if<ClassObject>(object) : nullptr;
}

}  // namespace mh::nrbf
