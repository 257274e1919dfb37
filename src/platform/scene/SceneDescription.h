#pragma once
// A scene file (or one of its templates) after it has been read and checked, before any object
// exists: the object tree with each component's field values, references still as paths.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ProjectSettings.h"
#include "platform/scene/FieldValue.h"

namespace mh {

struct ComponentType;
struct FieldInfo;

// A reference field's value before objects exist: object paths in place of objects.
struct PendingValue {
  FieldValue value;                 // everything but object references
  std::vector<std::string> paths;   // object references (one, or one per list entry)
  bool isReference = false;
  bool isList = false;
  std::vector<bool> nullEntries;    // list entries that are null
};

struct ComponentDescription {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<std::pair<const FieldInfo*, PendingValue>> fields;
};

struct ObjectDescription {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{0, 0, 0};
  Quat rotation = kIdentityRotation;
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDescription> components;
  std::vector<ObjectDescription> children;
  std::string path;  // in the file, for error messages
  bool isTemplateRoot = false;  // "." references below it are relative to it
};

// A reusable object tree of a scene file; references inside it that start with "." are relative
// to the template's root ("." is the root itself, "./Arm/Hand" below it).
class SceneTemplate {
 public:
  SceneTemplate(std::string name, std::string file, ObjectDescription root)
      : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  const ObjectDescription& root() const { return root_; }

 private:
  std::string name_;
  std::string file_;
  ObjectDescription root_;
};

struct SceneSettings {
  bool hasCamera = false;
  Vec3 cameraPosition{0, 0, -10};
  float orthographicSize = 3.0f;
  float aspect = Project::screen().aspect();
  Color clearColor{0.2f, 0.2f, 0.25f, 1.0f};
};

struct SceneDescription {
  std::string name;
  std::string file;
  SceneSettings settings;
  std::vector<ObjectDescription> objects;
  std::vector<std::shared_ptr<const SceneTemplate>> templates;
};

}  // namespace mh
