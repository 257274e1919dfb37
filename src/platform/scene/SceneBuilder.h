#pragma once
// Makes the objects of a checked description, dormant, then sets the references between them.
// On any error it takes back exactly the objects it made, so a broken scene or template leaves
// the world as it was. Used by SceneLoader only.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/DescriptionIndex.h"
#include "platform/scene/SceneDescription.h"

namespace mh {

class Component;
class GameObject;
class Transform;
class World;

class SceneBuilder {
 public:
  // `newScene`: absolute paths name the objects being built (and those kept across loads), not
  // the scene being replaced; otherwise they name objects of the running scene.
  SceneBuilder(World& world, FieldContext context, std::string file, bool newScene);

  // Makes the object and everything below it, dormant; references wait for resolveReferences.
  // Roots are made in order, and the description must outlive the builder.
  GameObject& make(const ObjectDescription& root, Transform* parent);
  // A root made elsewhere that belongs to the batch and is found by its name (the camera of a
  // scene's settings); it comes before the roots made here.
  void adopt(GameObject& o);
  // Sets every reference field; false when any failed (see errors()).
  bool resolveReferences();
  // Removes the objects made so far from the world at once; they never went live.
  void discard();

  const std::vector<GameObject*>& created() const { return created_; }
  std::vector<std::string>& errors() { return errors_; }

 private:
  struct PendingReference {
    Component* component;
    const FieldInfo* field;
    const PendingValue* value;
    const ObjectDescription* templateRoot;  // "." paths are relative to it
    const ObjectDescription* owner;
  };
  GameObject& make(const ObjectDescription& d, Transform* parent, const ObjectDescription* templateRoot);
  GameObject* lookUp(const std::string& path, const ObjectDescription* templateRoot);
  GameObject* lookUpOutside(const std::string& path);
  void fail(const ObjectDescription& where, const Component& c, const FieldInfo& field, const std::string& what);

  World& world_;
  FieldContext context_;
  std::string file_;
  bool newScene_;
  std::vector<GameObject*> created_;
  DescriptionIndex index_;
  std::unordered_map<const ObjectDescription*, GameObject*> made_;
  std::vector<std::unique_ptr<ObjectDescription>> adopted_;
  std::vector<PendingReference> references_;
  std::vector<GameObject*> outsideRoots_;
  bool outsideRootsKnown_ = false;
  std::vector<std::string> errors_;
};

}  // namespace mh
