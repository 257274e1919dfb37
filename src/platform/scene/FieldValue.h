#pragma once
// A scene-settable field's value on its way between a scene file (or the state dump) and a
// component member.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace mh {

class GameObject;

// What kind of member a field is, as the scene loader checks it and the dump prints it.
enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vector2,
  Vector3,
  Colour,
  Object,     // a scene object, transform or component, written as an object path
  Asset,      // a resource path (sprite, sound, animation clip), loaded through its asset type
  Template,   // the name of a template: one of the scene file's own, or a shared one
  Layers,     // a collision layer mask, written as a list of layer names
};

struct FieldType {
  FieldKind kind = FieldKind::Int;
  bool list = false;
  // For Object: "GameObject", "Transform" or a component type name; for Asset: the asset kind.
  std::string refType;
};

struct FieldValue {
  using Item = std::variant<std::monostate, bool, long long, double, std::string, Vec2, Vec3, Color,
                            GameObject*, std::vector<FieldValue>>;
  Item item;

  bool isNull() const { return std::holds_alternative<std::monostate>(item); }
};

}  // namespace mh
