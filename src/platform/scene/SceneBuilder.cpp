/*
 * Builds objects in two passes: make() creates the tree depth first, sets plain fields and queues
 * reference fields, then resolveReferences() turns the queued paths into objects. The index finds
 * a description by path, and the made_ map leads from that description to its object. Mistakes
 * from both passes collect in one error list, and the caller then either brings created() to life
 * or calls discard().
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/World.h"

namespace mh {

namespace {
// The search from position 0 matches only at the start, so "./Arm" is relative while ".Arm" is
// not.
bool isRelative(std::string_view path) { return path == "." || path.rfind("./", 0) == 0; }
}  // namespace

SceneBuilder::SceneBuilder(World& world, FieldContext context, std::string file, bool newScene)
    : world_(world), context_(std::move(context)), file_(std::move(file)), newScene_(newScene) {}

GameObject& SceneBuilder::make(const ObjectDescription& root, Transform* parent) {
  // The tree is indexed before its objects are made, because a field that fails on the way already
  // needs its object's path for the message.
  index_.addRoot(root);
  return make(root, parent, nullptr);
}

void SceneBuilder::adopt(GameObject& o) {
  // The index and made_ work with description addresses, so an adopted object gets a description
  // holding just its name. It sits behind a unique_ptr to keep its address when the vector grows.
  auto& stand = adopted_.emplace_back(std::make_unique<ObjectDescription>());
  stand->name = o.name();
  index_.addRoot(*stand);
  made_.emplace(stand.get(), &o);
  created_.push_back(&o);
}

GameObject& SceneBuilder::make(const ObjectDescription& d, Transform* parent, const ObjectDescription* templateRoot) {
  GameObject& o = world_.createDormantObject(d.name, parent);
  // The first object of a build is its own template root. A nested template root takes over for
  // everything below it, so "." there means the nested root and not the outer one.
  if (!templateRoot || d.isTemplateRoot) templateRoot = &d;
  created_.push_back(&o);
  made_.emplace(&d, &o);
  o.setTag(d.tag);
  o.setLayer(d.layer);
  o.setActive(d.active);
  o.transform().setLocalPosition(d.position);
  o.transform().setLocalRotation(d.rotation);
  o.transform().setLocalScale(d.scale);
  for (const auto& c : d.components) {
    std::shared_ptr<Component> component = c.type->make();
    component->setEnabled(c.enabled);
    Component& attached = o.attach(std::move(component));
    for (const auto& [field, pending] : c.fields) {
      if (pending->isReference) {
        references_.push_back({&attached, field, pending.get(), templateRoot, &d});
        continue;
      }
      // A failed value is recorded and the building goes on, so one attempt reports the mistakes
      // of the whole tree.
      if (std::string error = field->set(attached, pending->value, context_); !error.empty())
        fail(d, attached, *field, error);
    }
  }
  for (const auto& c : d.children) make(c, &o.transform(), templateRoot);
  return o;
}

GameObject* SceneBuilder::lookUp(const std::string& path, const ObjectDescription* templateRoot) {
  const bool relative = isRelative(path);
  if (relative || newScene_) {
    const ObjectDescription* found =
        relative ? index_.find(path == "." ? std::string_view() : std::string_view(path).substr(2), templateRoot)
                 : index_.find(path, nullptr);
    if (found) return made_.at(found);
    // A relative path that finds nothing ends here and is never tried against outside objects.
    if (relative) return nullptr;
  }
  return lookUpOutside(path);
}

// A new scene's paths name its own objects first, then those kept across loads; the objects of
// the scene being replaced are never candidates. A template made at run time names objects of
// the running scene. The roots are listed once per build, so references cost no more than one
// look each.
GameObject* SceneBuilder::lookUpOutside(const std::string& path) {
  // The list is taken at the first outside look, so the batch's roots must all be made by then; a
  // later one would be missing from it.
  if (!outsideRootsKnown_) {
    outsideRootsKnown_ = true;
    if (newScene_) {
      for (GameObject* o : created_)
        if (!o->transform().parent()) outsideRoots_.push_back(o);
      for (GameObject* o : world_.rootObjects())
        if (o->keptAcrossLoads()) outsideRoots_.push_back(o);
    } else {
      outsideRoots_ = world_.rootObjects();
    }
  }
  return ObjectPath::resolveAmong(outsideRoots_, path);
}

bool SceneBuilder::resolveReferences() {
  for (const PendingReference& r : references_) {
    std::vector<FieldValue> items;
    bool dangling = false;
    for (size_t i = 0; i < r.value->paths.size(); ++i) {
      GameObject* target = r.value->nullEntries[i] ? nullptr : lookUp(r.value->paths[i], r.templateRoot);
      if (!r.value->nullEntries[i] && !target) {
        fail(*r.owner, *r.component, *r.field, "dangling reference '" + r.value->paths[i] + "'");
        dangling = true;
      }
      // A null entry is added as an empty value, so the entries after it keep their positions in
      // the list.
      items.push_back(target ? FieldValue{target} : FieldValue{});
    }
    // A field with a dangling entry is left unset, but only after its other entries were checked,
    // so each bad path gets its own message.
    if (dangling) continue;
    FieldValue value;
    if (r.value->isList) value.item = std::move(items);
    else if (!items.empty()) value = items.front();
    if (std::string error = r.field->set(*r.component, value, context_); !error.empty())
      fail(*r.owner, *r.component, *r.field, error);
  }
  // The list also holds failures from make(), so the result can be false even when every reference
  // was found.
  return errors_.empty();
}

void SceneBuilder::discard() {
  // The world needs the list before it is cleared. The errors are kept, as the caller reads them
  // after discarding.
  world_.discardUnbuilt(created_);
  created_.clear();
  made_.clear();
  references_.clear();
}

void SceneBuilder::fail(const ObjectDescription& where, const Component& c, const FieldInfo& field,
                        const std::string& what) {
  errors_.push_back(file_ + ": " + index_.pathOf(where) + ": " + c.typeName() + "." + field.name + ": " + what);
}

}  // namespace mh
