#pragma once
// A scene file (or one of its templates) after it has been read and checked, before any object
// exists: the object tree with each component's field values, references still as paths.
#include <algorithm>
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
  // Shared: a template placed many times copies its descriptions, not every value in them.
  std::vector<std::pair<const FieldInfo*, std::shared_ptr<const PendingValue>>> fields;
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
  bool isTemplateRoot = false;  // "." references below it are relative to it
};

// A reusable object tree of a scene file; references inside it that start with "." are relative
// to the template's root ("." is the root itself, "./Arm/Hand" below it).
class SceneTemplate {
 public:
  SceneTemplate(std::string name, std::string file, ObjectDescription root)
      : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)),
        objectCount_(countOf(root_, false)), componentCount_(countOf(root_, true)), height_(heightOf(root_)) {}
  // The name scenes and code use: "Food" for a scene file's own, "Shared/Services" for a shared one.
  const std::string& name() const { return name_; }
  // The file it was read from, for messages.
  const std::string& file() const { return file_; }
  const ObjectDescription& root() const { return root_; }
  // Objects one copy makes (the root included), their components, and how many levels deep
  // they go.
  int objectCount() const { return objectCount_; }
  int componentCount() const { return componentCount_; }
  int height() const { return height_; }

 private:
  static int countOf(const ObjectDescription& o, bool components) {
    int n = components ? static_cast<int>(o.components.size()) : 1;
    for (const auto& c : o.children) n += countOf(c, components);
    return n;
  }
  static int heightOf(const ObjectDescription& o) {
    int h = 0;
    for (const auto& c : o.children) h = std::max(h, heightOf(c));
    return h + 1;
  }
  std::string name_;
  std::string file_;
  ObjectDescription root_;
  int objectCount_;
  int componentCount_;
  int height_;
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
  // The file's own templates and the shared ones it uses, each once, by distinct names.
  std::vector<std::shared_ptr<const SceneTemplate>> templates;
  // The assets its objects' fields name, when loaded ahead (see SceneLoader::preloadAssets):
  // held until the objects that use them are built.
  std::vector<std::shared_ptr<const void>> preloaded;
};

}  // namespace mh
