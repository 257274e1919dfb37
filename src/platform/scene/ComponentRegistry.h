#pragma once
// The one table of component types that scene files may name: how to make each, which of its
// members a scene may set (name -> member), which it only shows (run-time state), which methods
// may be called by name (delayed calls, animation events), and the class-wide state of each
// type. The scene loader, the state dump and the tests read it; there is no other reflection.
//
//   void Interactable::describe(Fields<Interactable>& f) {
//     f.field("isAllowToDrag", &Interactable::isAllowToDrag);      // set by scene files
//     f.state("isPlaced", &Interactable::isPlaced);                // set by the game, dumped
//     f.method("ResetMe", &Interactable::ResetMe);
//     f.classWide("instance", &Interactable::instance);            // reset between tests
//   }
//   ComponentRegistry::global().add<Interactable>();                // name: Interactable::kTypeName
//   ComponentRegistry::global().add<SpriteRenderer, Renderer>();     // base fields come first
#include <functional>
#include <stdexcept>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/FieldValue.h"

namespace mh {

class SceneTemplate;

// What a setter may need from the loader beyond the value itself.
struct FieldContext {
  std::function<std::shared_ptr<const SceneTemplate>(const std::string&)> findTemplate;
};

// Scene fields are what a scene file sets; run-time fields are the component's own state, shown
// by the state dump but refused by the loader, so a scene cannot start a room half-way through.
enum class FieldRole { Scene, Runtime };

struct FieldInfo {
  std::string name;
  FieldType type;
  FieldRole role = FieldRole::Scene;
  // Returns an error text, or empty when the value was taken.
  std::function<std::string(Component&, const FieldValue&, const FieldContext&)> set;
  std::function<FieldValue(const Component&)> get;
  // Asset fields only: loads the assets a value names into their caches and keeps them in `held`
  // (a scene read in the background does this, so building it finds them loaded).
  std::function<void(const FieldValue&, std::vector<std::shared_ptr<const void>>& held)> preload;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&, int)> call;
};

// A class-wide value (an `instance` slot, a flag that outlives scenes) and how to put it back to
// the value it had when the type was registered.
struct ClassWideInfo {
  std::string name;
  std::function<void()> reset;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<ClassWideInfo> classWide;

  const FieldInfo* findField(std::string_view fieldName) const;
  const MethodInfo* findMethod(std::string_view methodName) const;
};

template <class C>
class Fields {
 public:
  explicit Fields(ComponentType& type) : type_(type) {}

  // A member that scene files set (and the dump shows).
  template <class M>
  Fields& field(std::string name, M C::*member) {
    return add(std::move(name), member, FieldRole::Scene);
  }

  // A member the component keeps for itself at run time: the dump shows it, the loader refuses it.
  template <class M>
  Fields& state(std::string name, M C::*member) {
    return add(std::move(name), member, FieldRole::Runtime);
  }

  // A class-wide value (static member) that outlives scenes; ComponentRegistry::resetClassWideState
  // puts it back to the value it holds now, at registration.
  template <class V>
  Fields& classWide(std::string name, V* value) {
    type_.classWide.push_back({std::move(name), [value, initial = *value] { *value = initial; }});
    return *this;
  }

  Fields& method(std::string name, void (C::*fn)()) {
    type_.methods.push_back({std::move(name), [fn](Component& c, int) { (static_cast<C&>(c).*fn)(); }});
    return *this;
  }
  Fields& method(std::string name, void (C::*fn)(int)) {
    type_.methods.push_back({std::move(name), [fn](Component& c, int arg) { (static_cast<C&>(c).*fn)(arg); }});
    return *this;
  }

 private:
  template <class M>
  Fields& add(std::string name, M C::*member, FieldRole role) {
    using Traits = FieldTraits<M>;
    FieldInfo info;
    info.name = std::move(name);
    info.type = Traits::type();
    info.role = role;
    info.set = [member](Component& c, const FieldValue& v, const FieldContext& ctx) {
      return Traits::read(v, ctx, static_cast<C&>(c).*member);
    };
    info.get = [member](const Component& c) { return Traits::write(static_cast<const C&>(c).*member); };
    if constexpr (requires(const FieldValue& v, std::vector<std::shared_ptr<const void>>& held) {
                    Traits::preload(v, held);
                  })
      info.preload = [](const FieldValue& v, std::vector<std::shared_ptr<const void>>& held) { Traits::preload(v, held); };
    replace(std::move(info));
    return *this;
  }

  void replace(FieldInfo info) {
    for (auto& f : type_.fields)
      if (f.name == info.name) {
        f = std::move(info);
        return;
      }
    type_.fields.push_back(std::move(info));
  }
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& global();

  // Registers C under C::kTypeName; C must be default-constructible and have
  // `static void describe(Fields<C>&)`. Base, when given, must be registered first: its fields
  // and methods come before C's own. Registering C again returns the first registration; another
  // type under a name already taken throws std::logic_error.
  template <class C, class Base = void>
  ComponentType& add() {
    static_assert(std::is_base_of_v<Component, C>, "a component type derives from Component");
    const std::string name = C::kTypeName;
    if (auto it = byName_.find(name); it != byName_.end()) {
      if (it->second->type == typeid(C)) return *it->second;
      throw std::logic_error("component type name '" + name + "' is registered twice");
    }
    ComponentType type;
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, C>, "Base must be a base class of C");
      const ComponentType* base = find(typeid(Base));
      if (!base) throw std::logic_error("register " + std::string(Base::kTypeName) + " before " + name);
      type.fields = base->fields;
      type.methods = base->methods;
    }
    type.name = name;
    type.type = typeid(C);
    type.make = [] {
      auto c = std::make_shared<C>();
      c->setFrameHooks(frameHooksOf<C>());
      return std::static_pointer_cast<Component>(c);
    };
    Fields<C> fields(type);
    C::describe(fields);
    return insert(std::move(type));
  }

  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index type) const;
  // Calls a registered method by name; false when the component's type has no such method.
  bool callMethod(Component& c, std::string_view method, int argument = 0) const;
  // Puts every registered class-wide value back to its value at registration (tests, new runs).
  void resetClassWideState() const;
  // Every registered type, by name.
  std::vector<const ComponentType*> types() const;

 private:
  ComponentType& insert(ComponentType type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
};

}  // namespace mh
