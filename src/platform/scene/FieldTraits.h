/*
 * Gives each supported member type a FieldType and a pair of conversions: read fills the member
 * from a FieldValue and returns an empty string or an error text, and write goes the other way.
 * The member's type selects the specialisation at compile time. Asset pointers add preload, which
 * loads ahead of read, and lists are built from their element's traits.
 */
#pragma once
// How each kind of member is read from and written to a FieldValue. Used by Fields<C> only.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/CollisionLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldValue.h"

namespace mh {

struct FieldContext;
class SceneTemplate;

// Enable lets a specialisation be chosen by a property of the type, as for enums or assets with a
// kAssetKind. The primary template has no body, so a member of an unsupported type fails to
// compile.
template <class M, class Enable = void>
struct FieldTraits;

// M is the member's type and Stored the variant alternative that carries it: an int travels as a
// long long, a float as a double.
template <class M, FieldKind K, class Stored>
struct ScalarTraits {
  static FieldType type() { return {K, false, {}}; }
  static std::string read(const FieldValue& v, const FieldContext&, M& out) {
    // Only the exact alternative is accepted: a float field handed a long long returns "wrong
    // type", and the member keeps its old value.
    if (const Stored* s = std::get_if<Stored>(&v.item)) {
      out = static_cast<M>(*s);
      return {};
    }
    return "wrong type";
  }
  // Converting to Stored first selects the same alternative that read looks for, so a written
  // value can be read back.
  static FieldValue write(const M& m) { return {Stored(m)}; }
};

template <> struct FieldTraits<bool> : ScalarTraits<bool, FieldKind::Bool, bool> {};
template <> struct FieldTraits<int> : ScalarTraits<int, FieldKind::Int, long long> {};
template <> struct FieldTraits<float> : ScalarTraits<float, FieldKind::Float, double> {};
template <> struct FieldTraits<std::string> : ScalarTraits<std::string, FieldKind::String, std::string> {};
template <> struct FieldTraits<Vec2> : ScalarTraits<Vec2, FieldKind::Vector2, Vec2> {};
template <> struct FieldTraits<Vec3> : ScalarTraits<Vec3, FieldKind::Vector3, Vec3> {};
template <> struct FieldTraits<Color> : ScalarTraits<Color, FieldKind::Colour, Color> {};

// A layer mask is stored as its bits; the scene loader turns layer names into them.
template <>
struct FieldTraits<CollisionMask> {
  static FieldType type() { return {FieldKind::Layers, false, {}}; }
  static std::string read(const FieldValue& v, const FieldContext&, CollisionMask& out) {
    if (const long long* bits = std::get_if<long long>(&v.item)) {
      out.bits = static_cast<LayerMask>(*bits);
      return {};
    }
    return "wrong type";
  }
  static FieldValue write(const CollisionMask& m) { return {static_cast<long long>(m.bits)}; }
};

// Enums are stored as their integer values.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  // Reported as Int, so code that looks at the FieldType cannot tell an enum from a plain int
  // member.
  static FieldType type() { return {FieldKind::Int, false, {}}; }
  static std::string read(const FieldValue& v, const FieldContext&, E& out) {
    if (const long long* i = std::get_if<long long>(&v.item)) {
      out = static_cast<E>(*i);
      return {};
    }
    return "wrong type";
  }
  static FieldValue write(const E& e) { return {static_cast<long long>(e)}; }
};

// References to scene objects: GameObject, Transform or a component type.
template <class T>
struct FieldTraits<Ref<T>> {
  static FieldType type() {
    if constexpr (std::is_same_v<T, GameObject>) return {FieldKind::Object, false, "GameObject"};
    else if constexpr (std::is_same_v<T, Transform>) return {FieldKind::Object, false, "Transform"};
    else return {FieldKind::Object, false, T::kTypeName};
  }
  static std::string read(const FieldValue& v, const FieldContext&, Ref<T>& out) {
    // An empty value clears the reference and counts as success.
    if (v.isNull()) {
      out.reset();
      return {};
    }
    GameObject* const* o = std::get_if<GameObject*>(&v.item);
    // A null pointer held as a GameObject* is not the empty value handled above and is refused.
    if (!o || !*o) return "wrong type";
    if constexpr (std::is_same_v<T, GameObject>) {
      out = (*o)->ref();
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = (*o)->transformRef();
    } else {
      T* c = (*o)->template getComponent<T>();
      if (!c) return std::string("the object has no ") + T::kTypeName;
      // getComponent gives a bare pointer but Ref is built from a shared_ptr, so the owning one is
      // fetched from the object. The static cast is valid because getComponent has already found
      // the component to be a T.
      out = Ref<T>(std::static_pointer_cast<T>((*o)->sharedComponent(*c)));
    }
    return {};
  }
  static FieldValue write(const Ref<T>& r) {
    T* t = r.get();
    // A null reference becomes the empty value, which read turns back into a cleared reference.
    // Transforms and components are written as the object that carries them, and read looks them
    // up on it again.
    if (!t) return {};
    if constexpr (std::is_same_v<T, GameObject>) return {t};
    else return {&t->gameObject()};
  }
};

// Resources: an asset type names its kind, loads by resource path and remembers that path.
template <class A>
struct FieldTraits<std::shared_ptr<const A>, std::void_t<decltype(A::kAssetKind)>> {
  static FieldType type() { return {FieldKind::Asset, false, A::kAssetKind}; }
  static std::string read(const FieldValue& v, const FieldContext&, std::shared_ptr<const A>& out) {
    if (v.isNull()) {
      out.reset();
      return {};
    }
    const std::string* path = std::get_if<std::string>(&v.item);
    if (!path) return "wrong type";
    std::string error;
    // The result goes straight into the member, so a failed load leaves it null, whereas a value
    // of the wrong type leaves it as it was.
    out = A::load(*path, error);
    return out ? std::string() : error;
  }
  static FieldValue write(const std::shared_ptr<const A>& a) {
    if (!a) return {};
    return {a->path()};
  }
  // Loads the asset ahead of building (errors are left for read() to report).
  static void preload(const FieldValue& v, std::vector<std::shared_ptr<const void>>& held) {
    // An empty value or one that is not a path is passed over without a message.
    const std::string* path = std::get_if<std::string>(&v.item);
    std::string error;
    if (path)
      if (std::shared_ptr<const A> asset = A::load(*path, error)) held.push_back(std::move(asset));
  }
};

template <>
struct FieldTraits<std::shared_ptr<const SceneTemplate>> {
  static FieldType type() { return {FieldKind::Template, false, {}}; }
  static std::string read(const FieldValue& v, const FieldContext& ctx, std::shared_ptr<const SceneTemplate>& out);
  static FieldValue write(const std::shared_ptr<const SceneTemplate>& t);
};

template <class M>
struct FieldTraits<std::vector<M>> {
  static FieldType type() {
    // A vector of floats reports kind Float with list set, keeping the element's refType too.
    FieldType t = FieldTraits<M>::type();
    t.list = true;
    return t;
  }
  static std::string read(const FieldValue& v, const FieldContext& ctx, std::vector<M>& out) {
    const auto* items = std::get_if<std::vector<FieldValue>>(&v.item);
    if (!items) return "wrong type";
    // Entries are read into a separate vector that replaces the member only when all succeed. If
    // the third is bad, the error starts with "entry 2: " and the member is unchanged.
    std::vector<M> result(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
      std::string error = FieldTraits<M>::read((*items)[i], ctx, result[i]);
      if (!error.empty()) return "entry " + std::to_string(i) + ": " + error;
    }
    out = std::move(result);
    return {};
  }
  static FieldValue write(const std::vector<M>& list) {
    std::vector<FieldValue> items;
    items.reserve(list.size());
    for (const M& m : list) items.push_back(FieldTraits<M>::write(m));
    return {std::move(items)};
  }
  // Exists only when the element type has a preload of its own. Fields tests for it at compile
  // time, so a list of ints gets no preload function.
  static void preload(const FieldValue& v, std::vector<std::shared_ptr<const void>>& held)
    requires requires { FieldTraits<M>::preload(v, held); }
  {
    if (const auto* items = std::get_if<std::vector<FieldValue>>(&v.item))
      for (const FieldValue& item : *items) FieldTraits<M>::preload(item, held);
  }
};

}  // namespace mh
