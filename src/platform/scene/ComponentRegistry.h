#pragma once
// The one table of component types that scene files may name: how to make each, which of its
// members a scene may set (name -> member), and which methods may be called by name (delayed
// calls, animation events). The scene loader, the state dump and the tests read it; there is no
// other reflection.
//
//   void Interactable::describe(Fields<Interactable>& f) {
//     f.field("isAllowToDrag", &Interactable::isAllowToDrag);
//     f.method("ResetMe", &Interactable::ResetMe);
//   }
//   ComponentRegistry::global().add<Interactable>("Interactable");
#include <functional>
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

struct FieldInfo {
  std::string name;
  FieldType type;
  // Returns an error text, or empty when the value was taken.
  std::function<std::string(Component&, const FieldValue&, const FieldContext&)> set;
  std::function<FieldValue(const Component&)> get;
};

struct MethodInfo {
  std::string name;
  std::function<void(Component&, int)> call;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* findField(std::string_view fieldName) const;
  const MethodInfo* findMethod(std::string_view methodName) const;
};

template <class C>
class Fields {
 public:
  explicit Fields(ComponentType& type) : type_(type) {}

  template <class M>
  Fields& field(std::string name, M C::*member) {
    using Traits = FieldTraits<M>;
    FieldInfo info;
    info.name = std::move(name);
    info.type = Traits::type();
    info.set = [member](Component& c, const FieldValue& v, const FieldContext& ctx) {
      return Traits::read(v, ctx, static_cast<C&>(c).*member);
    };
    info.get = [member](const Component& c) { return Traits::write(static_cast<const C&>(c).*member); };
    replace(std::move(info));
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

  // C must be default-constructible and have `static void describe(Fields<C>&)`. A derived type
  // names its base so the base's fields and methods come first.
  template <class C>
  ComponentType& add(std::string name, std::string_view baseName = {}) {
    if (auto it = byName_.find(name); it != byName_.end() && it->second->type == typeid(C)) return *it->second;
    ComponentType type;
    if (!baseName.empty())
      if (const ComponentType* base = find(baseName)) {
        type.fields = base->fields;
        type.methods = base->methods;
      }
    type.name = std::move(name);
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

 private:
  ComponentType& insert(ComponentType type);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
};

}  // namespace mh
