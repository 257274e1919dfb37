#pragma once
// Turns the JSON of a scene file, and of the shared template files it uses, into a checked
// description; every mistake becomes one message naming the file, the object and the field.
// Used by SceneLoader only.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneDescription.h"

namespace mh {

class DescriptionIndex;
struct FieldType;
struct ComponentType;
struct ComponentDescription;
struct PendingValue;

class SceneReader {
 public:
  using Json = nlohmann::ordered_json;

  // `known` templates are used before any file: the running scene's own, for a template read
  // while it runs, so its names mean the same as in the scene.
  explicit SceneReader(std::string fileLabel, std::vector<std::shared_ptr<const SceneTemplate>> known = {});

  // A whole scene file.
  std::optional<SceneDescription> readScene(std::string_view text, std::string sceneName);
  // A shared template by name (assets/templates/<Area>/<Name>.json) with those it uses.
  std::shared_ptr<const SceneTemplate> readSharedTemplate(const std::string& name);
  // Every template read so far, the scene's own and the shared ones, each once.
  const std::vector<std::shared_ptr<const SceneTemplate>>& templates() const { return order_; }
  // Every message, in the order found (at most SceneLimits::kMaxMessages, then a count of the rest).
  std::vector<std::string> takeErrors();

  // A shared template's name is "<Area>/<Name>" (more levels allowed), each part a plain file
  // name, so a name from a scene file never reaches outside the templates folder.
  static bool isSharedTemplateName(std::string_view name);

 private:
  void fail(const std::string& where, const std::string& what);
  bool failed() const { return !errors_.empty(); }
  // Parses text into `out`: size, nesting and numbers are checked first.
  bool parseJson(std::string_view text, Json& out);

  // Templates: the scene file's own first, then shared ones; a template being read that is
  // placed again (directly or through others) is a loop.
  std::shared_ptr<const SceneTemplate> useTemplate(const std::string& name, const std::string& where);
  bool templateExists(const std::string& name, const std::string& where);
  bool isSharedTemplateFile(const std::string& name);
  std::shared_ptr<const SceneTemplate> readTemplateBody(const std::string& name, const Json& body);
  std::shared_ptr<const SceneTemplate> readTemplateFile(const std::string& name);

  void readObject(const Json& j, const std::string& parentPath, std::map<std::string, int>& siblingNames,
                  int depth, ObjectDescription& out);
  bool placeTemplate(const Json& j, const std::string& parentPath, int depth, ObjectDescription& out);
  void readTransform(const Json& j, const std::string& where, ObjectDescription& out);
  void readChildren(const Json& j, const std::string& where, int depth, ObjectDescription& out);
  void applyOverrides(const Json& overrides, const std::string& where, ObjectDescription& out);
  void readComponent(const Json& j, const std::string& where, ComponentDescription& out);
  void readComponentFields(const Json& fields, const std::string& where, ComponentDescription& out);
  bool readFieldValue(const Json& j, const FieldType& type, const std::string& where, PendingValue& out,
                      std::string& problem);
  bool readPlainValue(const Json& j, const FieldType& type, const std::string& where, FieldValue& out,
                      std::string& problem);
  SceneSettings readSettings(const Json& j);
  // Counts objects and components against the scene's caps; false (with a message) once one is
  // passed.
  bool countObjects(int objects, int components, const std::string& where);

  // Every reference names an object: absolute paths one of the scene (`scene`; null: not
  // checked, the scene is not known yet), "./" paths one below their template's root in `tree`.
  void checkReferences(const SceneDescription& scene);
  void checkTemplateReferences(const SceneTemplate& t, const DescriptionIndex* scene);
  void checkReferencesBelow(const ObjectDescription& o, const std::string& where, const DescriptionIndex* scene,
                            const DescriptionIndex& tree, const ObjectDescription* templateRoot);

  std::string file_;
  std::vector<std::string> errors_;
  std::size_t unreported_ = 0;
  // Shared template files that could not be read: placed again, they say nothing more.
  std::set<std::string, std::less<>> unreadable_;
  // The scene file's own templates, not yet read, by name.
  std::map<std::string, const Json*, std::less<>> ownTemplates_;
  std::map<std::string, std::shared_ptr<const SceneTemplate>, std::less<>> resolved_;
  std::vector<std::shared_ptr<const SceneTemplate>> order_;
  std::vector<std::string> reading_;
  int objectCount_ = 0;
  int componentCount_ = 0;
  bool overCap_ = false;
};

}  // namespace mh
