/*
 * Keeps one entry per registered type, owned by the name map, while a second map leads from the
 * C++ type to the same entry. Lookups give null when nothing matches, and callMethod chains them
 * from the object's type to its entry to the named method.
 */
#include "platform/scene/ComponentRegistry.h"

namespace mh {

const FieldInfo* ComponentType::findField(std::string_view fieldName) const {
  for (const auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const MethodInfo* ComponentType::findMethod(std::string_view methodName) const {
  for (const auto& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::global() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::insert(ComponentType type) {
  auto owned = std::make_unique<ComponentType>(std::move(type));
  // Taken before the pointer is moved; the entry itself stays where it is on the heap, so this
  // reference and the pointer in byType_ remain valid.
  ComponentType& ref = *owned;
  byType_[ref.type] = &ref;
  byName_[ref.name] = std::move(owned);
  return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

bool ComponentRegistry::callMethod(Component& c, std::string_view method, int argument) const {
  // The match is on the object's exact type: an unregistered subclass finds nothing here, even
  // when its base is registered.
  const ComponentType* type = find(typeid(c));
  const MethodInfo* m = type ? type->findMethod(method) : nullptr;
  if (!m) return false;
  m->call(c, argument);
  return true;
}

void ComponentRegistry::resetClassWideState() const {
  for (const auto& [name, type] : byName_)
    for (const ClassWideInfo& value : type->classWide) value.reset();
}

std::vector<const ComponentType*> ComponentRegistry::types() const {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : byName_) all.push_back(type.get());
  return all;
}

}  // namespace mh
