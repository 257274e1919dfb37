#include "platform/scene/SceneLoader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/CollisionLayers.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace mh {

using nlohmann::json;

namespace {

// ---------------------------------------------------------------------------------------------
// Reading: JSON -> description, with every mistake collected.

struct Reader {
  std::string file;
  std::vector<std::string> errors;
  std::map<std::string, std::shared_ptr<const SceneTemplate>, std::less<>> templates;

  void fail(const std::string& where, const std::string& what) {
    errors.push_back(file + ": " + (where.empty() ? std::string() : where + ": ") + what);
  }
};

const char* jsonTypeName(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

std::optional<Vec3> readVector(const json& j, int minSize, float defaultZ) {
  if (!j.is_array() || static_cast<int>(j.size()) < minSize || j.size() > 3) return std::nullopt;
  for (const json& e : j)
    if (!e.is_number()) return std::nullopt;
  Vec3 v{j[0].get<float>(), j[1].get<float>(), defaultZ};
  if (j.size() == 3) v.z = j[2].get<float>();
  return v;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> readColor(const json& j) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      const int hi = hexDigit(s[1 + i * 2]), lo = hexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return std::nullopt;
  for (const json& e : j)
    if (!e.is_number()) return std::nullopt;
  return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

const char* expectedText(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "true or false";
    case FieldKind::Int: return "an integer";
    case FieldKind::Float: return "a number";
    case FieldKind::String: return "a string";
    case FieldKind::Vector2: return "a list of 2 numbers";
    case FieldKind::Vector3: return "a list of 2 or 3 numbers";
    case FieldKind::Colour: return "a colour ([r, g, b, a] or \"#RRGGBB\")";
    case FieldKind::Object: return "an object path or null";
    case FieldKind::Asset: return "a resource path or null";
    case FieldKind::Template: return "a template name or null";
  }
  return "?";
}

// One plain (non-reference) value; nullopt when the JSON has the wrong shape.
std::optional<FieldValue> readPlainValue(const json& j, const FieldType& type, Reader& reader) {
  switch (type.kind) {
    case FieldKind::Bool:
      if (j.is_boolean()) return FieldValue{j.get<bool>()};
      return std::nullopt;
    case FieldKind::Int:
      if (j.is_number_integer()) return FieldValue{j.get<long long>()};
      return std::nullopt;
    case FieldKind::Float:
      if (j.is_number()) return FieldValue{j.get<double>()};
      return std::nullopt;
    case FieldKind::String:
      if (j.is_string()) return FieldValue{j.get<std::string>()};
      return std::nullopt;
    case FieldKind::Vector2:
      if (auto v = readVector(j, 2, 0); v && j.size() == 2) return FieldValue{Vec2(*v)};
      return std::nullopt;
    case FieldKind::Vector3:
      if (auto v = readVector(j, 2, 0)) return FieldValue{*v};
      return std::nullopt;
    case FieldKind::Colour:
      if (auto c = readColor(j)) return FieldValue{*c};
      return std::nullopt;
    case FieldKind::Asset:
      if (j.is_null()) return FieldValue{};
      if (j.is_string()) return FieldValue{j.get<std::string>()};
      return std::nullopt;
    case FieldKind::Template:
      if (j.is_null()) return FieldValue{};
      if (j.is_string() && reader.templates.count(j.get<std::string>())) return FieldValue{j.get<std::string>()};
      return std::nullopt;
    case FieldKind::Object:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<PendingValue> readFieldValue(const json& j, const FieldType& type, Reader& reader,
                                           std::string& problem) {
  PendingValue pending;
  pending.isList = type.list;
  pending.isReference = type.kind == FieldKind::Object;
  auto wrong = [&](const json& got) {
    problem = std::string("expected ") + (type.list ? "a list of " : "") + expectedText(type.kind) +
              ", got " + jsonTypeName(got);
    if (type.kind == FieldKind::Template && got.is_string())
      problem = "no template named '" + got.get<std::string>() + "' in this file";
    return std::nullopt;
  };
  if (pending.isReference) {
    auto readPath = [&](const json& e) -> bool {
      if (e.is_null()) {
        pending.paths.emplace_back();
        pending.nullEntries.push_back(true);
        return true;
      }
      if (!e.is_string() || e.get<std::string>().empty()) return false;
      pending.paths.push_back(e.get<std::string>());
      pending.nullEntries.push_back(false);
      return true;
    };
    if (type.list) {
      if (!j.is_array()) return wrong(j);
      for (const json& e : j)
        if (!readPath(e)) return wrong(e);
    } else if (!readPath(j)) {
      return wrong(j);
    }
    return pending;
  }
  if (type.list) {
    if (!j.is_array()) return wrong(j);
    std::vector<FieldValue> items;
    for (const json& e : j) {
      auto v = readPlainValue(e, type, reader);
      if (!v) return wrong(e);
      items.push_back(std::move(*v));
    }
    pending.value = FieldValue{std::move(items)};
    return pending;
  }
  auto v = readPlainValue(j, type, reader);
  if (!v) return wrong(j);
  pending.value = std::move(*v);
  return pending;
}

void readComponent(const json& j, const std::string& where, Reader& reader, ComponentDescription& out) {
  if (!j.is_object()) {
    reader.fail(where, "a component must be an object with a \"type\"");
    return;
  }
  auto typeIt = j.find("type");
  if (typeIt == j.end() || !typeIt->is_string()) {
    reader.fail(where, "a component has no \"type\"");
    return;
  }
  const std::string typeName = typeIt->get<std::string>();
  out.type = ComponentRegistry::global().find(typeName);
  if (!out.type) {
    reader.fail(where, "unknown component type '" + typeName + "'");
    return;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "type") continue;
    if (key == "enabled") {
      if (!value.is_boolean())
        reader.fail(where, typeName + ".enabled: expected true or false, got " + jsonTypeName(value));
      else
        out.enabled = value.get<bool>();
      continue;
    }
    const FieldInfo* field = out.type->findField(key);
    if (!field) {
      reader.fail(where, typeName + "." + key + ": unknown field");
      continue;
    }
    if (field->role == FieldRole::Runtime) {
      reader.fail(where, typeName + "." + key + ": a run-time field, set by the game and not by scene files");
      continue;
    }
    std::string problem;
    if (auto pending = readFieldValue(value, field->type, reader, problem))
      out.fields.emplace_back(field, std::move(*pending));
    else
      reader.fail(where, typeName + "." + key + ": " + problem);
  }
}

const std::set<std::string, std::less<>> kObjectKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale",
    "components", "children", "template", "overrides"};

void readObject(const json& j, const std::string& parentPath, std::map<std::string, int>& siblingNames,
                Reader& reader, ObjectDescription& out);

void applyOverrides(const json& overrides, const std::string& where, Reader& reader, ObjectDescription& out) {
  if (!overrides.is_object()) {
    reader.fail(where, "\"overrides\" must map component types to fields");
    return;
  }
  for (const auto& [typeName, fields] : overrides.items()) {
    ComponentDescription* target = nullptr;
    for (auto& c : out.components)
      if (c.type && c.type->name == typeName) {
        target = &c;
        break;
      }
    if (!target) {
      reader.fail(where, "overrides: the template has no " + typeName);
      continue;
    }
    json withType = fields;
    if (!withType.is_object()) {
      reader.fail(where, "overrides." + typeName + ": expected an object of fields");
      continue;
    }
    withType["type"] = typeName;
    ComponentDescription patch;
    readComponent(withType, where, reader, patch);
    if (withType.contains("enabled")) target->enabled = patch.enabled;
    for (auto& f : patch.fields) {
      bool replaced = false;
      for (auto& existing : target->fields)
        if (existing.first == f.first) {
          existing.second = f.second;
          replaced = true;
        }
      if (!replaced) target->fields.push_back(std::move(f));
    }
  }
}

void readTransform(const json& j, const std::string& where, Reader& reader, ObjectDescription& out) {
  if (auto it = j.find("position"); it != j.end()) {
    if (auto v = readVector(*it, 2, 0)) out.position = *v;
    else reader.fail(where, std::string("position: expected a list of 2 or 3 numbers, got ") + jsonTypeName(*it));
  }
  if (auto it = j.find("rotation"); it != j.end()) {
    if (it->is_number()) out.rotation = quatFromEulerDegrees({0, 0, it->get<float>()});
    else if (auto v = readVector(*it, 3, 0)) out.rotation = quatFromEulerDegrees(*v);
    else reader.fail(where, std::string("rotation: expected degrees about z or [x, y, z], got ") + jsonTypeName(*it));
  }
  if (auto it = j.find("scale"); it != j.end()) {
    if (it->is_number()) out.scale = Vec3(it->get<float>(), it->get<float>(), 1.0f);
    else if (auto v = readVector(*it, 2, 1)) out.scale = *v;
    else reader.fail(where, std::string("scale: expected a number or a list of 2 or 3 numbers, got ") + jsonTypeName(*it));
  }
}

void readObject(const json& j, const std::string& parentPath, std::map<std::string, int>& siblingNames,
                Reader& reader, ObjectDescription& out) {
  if (!j.is_object()) {
    reader.fail(parentPath, "an object must be a JSON object");
    return;
  }
  auto nameIt = j.find("name");
  if (auto tmplIt = j.find("template"); tmplIt != j.end()) {
    auto found = tmplIt->is_string() ? reader.templates.find(tmplIt->get<std::string>()) : reader.templates.end();
    if (found == reader.templates.end()) {
      reader.fail(parentPath, "no template named " + tmplIt->dump());
      return;
    }
    out = found->second->root();
    out.isTemplateRoot = true;
  }
  if (nameIt != j.end()) {
    if (nameIt->is_string() && !nameIt->get<std::string>().empty()) out.name = nameIt->get<std::string>();
    else reader.fail(parentPath, "an object's \"name\" must be a non-empty string");
  }
  if (out.name.empty()) {
    reader.fail(parentPath, "an object has no \"name\"");
    out.name = "?";
  }
  const std::string segment = ObjectPath::segment(out.name, siblingNames[out.name]++);
  out.path = parentPath.empty() ? segment : parentPath + "/" + segment;
  const std::string& where = out.path;

  for (const auto& [key, value] : j.items())
    if (!kObjectKeys.count(key)) reader.fail(where, "unknown key '" + key + "'");
  if (auto it = j.find("tag"); it != j.end()) {
    if (it->is_string()) out.tag = it->get<std::string>();
    else reader.fail(where, "tag: expected a string");
  }
  if (auto it = j.find("layer"); it != j.end()) {
    const int layer = it->is_string() ? CollisionLayers::nameToLayer(it->get<std::string>()) : -1;
    if (layer < 0) reader.fail(where, "layer: unknown collision layer " + it->dump());
    else out.layer = layer;
  }
  if (auto it = j.find("active"); it != j.end()) {
    if (it->is_boolean()) out.active = it->get<bool>();
    else reader.fail(where, "active: expected true or false");
  }
  readTransform(j, where, reader, out);
  if (auto it = j.find("overrides"); it != j.end()) applyOverrides(*it, where, reader, out);
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) reader.fail(where, "components: expected a list");
    else
      for (const json& c : *it) {
        ComponentDescription component;
        readComponent(c, where, reader, component);
        if (component.type) out.components.push_back(std::move(component));
      }
  }
  // Children from a template keep their place; their paths follow the new parent.
  std::map<std::string, int> childNames;
  std::vector<ObjectDescription> inherited = std::move(out.children);
  out.children.clear();
  for (auto& child : inherited) {
    child.path = out.path + "/" + ObjectPath::segment(child.name, childNames[child.name]++);
    out.children.push_back(std::move(child));
  }
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) reader.fail(where, "children: expected a list");
    else
      for (const json& c : *it) {
        ObjectDescription child;
        readObject(c, out.path, childNames, reader, child);
        out.children.push_back(std::move(child));
      }
  }
}

// Checks that every reference of the tree names an object of the tree (or of `scope` for
// template-relative paths); paths outside the file are left for the build to find.
bool pathInTree(const std::vector<ObjectDescription>& roots, std::string_view path) {
  const auto segments = ObjectPath::split(path);
  const std::vector<ObjectDescription>* level = &roots;
  for (std::string_view segment : segments) {
    std::string_view name;
    int index = 0;
    ObjectPath::parseSegment(segment, name, index);
    const ObjectDescription* found = nullptr;
    for (const auto& o : *level)
      if (o.name == name && index-- == 0) {
        found = &o;
        break;
      }
    if (!found) return false;
    level = &found->children;
  }
  return true;
}

bool isRelative(std::string_view path) { return path == "." || path.rfind("./", 0) == 0; }

void checkReferences(const ObjectDescription& o, const std::vector<ObjectDescription>& sceneRoots,
                     const ObjectDescription* templateRoot, Reader& reader) {
  if (o.isTemplateRoot) templateRoot = &o;
  for (const auto& c : o.components)
    for (const auto& [field, pending] : c.fields)
      for (size_t i = 0; i < pending.paths.size(); ++i) {
        const std::string& path = pending.paths[i];
        if (pending.nullEntries[i]) continue;
        bool ok;
        if (isRelative(path)) {
          ok = templateRoot && (path == "." || pathInTree(templateRoot->children, path.substr(2)));
        } else {
          ok = pathInTree(sceneRoots, path);
        }
        if (!ok && (templateRoot || isRelative(path)))
          reader.fail(o.path, c.type->name + "." + field->name + ": no object at '" + path + "'");
        else if (!ok)
          reader.fail(o.path, c.type->name + "." + field->name + ": dangling reference '" + path + "'");
      }
  for (const auto& child : o.children) checkReferences(child, sceneRoots, templateRoot, reader);
}

SceneSettings readSettings(const json& j, Reader& reader) {
  SceneSettings s;
  if (!j.is_object()) {
    reader.fail("settings", "expected an object");
    return s;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "camera") {
      s.hasCamera = true;
      if (!value.is_object()) {
        reader.fail("settings.camera", "expected an object");
        continue;
      }
      for (const auto& [ck, cv] : value.items()) {
        if (ck == "position" && readVector(cv, 2, -10)) s.cameraPosition = *readVector(cv, 2, -10);
        else if (ck == "orthographicSize" && cv.is_number()) s.orthographicSize = cv.get<float>();
        else if (ck == "aspect" && cv.is_number()) s.aspect = cv.get<float>();
        else reader.fail("settings.camera", "bad or unknown key '" + ck + "'");
      }
    } else if (key == "background") {
      if (auto c = readColor(value)) s.clearColor = *c;
      else reader.fail("settings", "background: expected a colour");
    } else {
      reader.fail("settings", "unknown key '" + key + "'");
    }
  }
  return s;
}

std::string positionText(std::string_view text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// ---------------------------------------------------------------------------------------------
// Building: description -> live objects.

struct PendingReference {
  Component* component;
  const FieldInfo* field;
  const PendingValue* value;
  GameObject* templateRoot;
  std::string where;
};

struct Builder {
  World& world;
  FieldContext context;
  std::vector<GameObject*> created;
  std::vector<PendingReference> references;
  std::vector<std::string> errors;
  std::string file;
  bool newScene = false;

  GameObject& make(const ObjectDescription& d, Transform* parent, GameObject* templateRoot) {
    GameObject& o = world.createDormantObject(d.name, parent);
    if (!templateRoot || d.isTemplateRoot) templateRoot = &o;
    created.push_back(&o);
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
        if (pending.isReference) {
          references.push_back({&attached, field, &pending, templateRoot, d.path});
          continue;
        }
        const std::string error = field->set(attached, pending.value, context);
        if (!error.empty()) errors.push_back(file + ": " + d.path + ": " + c.type->name + "." + field->name + ": " + error);
      }
    }
    for (const auto& child : d.children) make(child, &o.transform(), templateRoot);
    return o;
  }

  // A new scene's paths name its own objects first, then those kept across loads; the objects
  // of the scene being replaced are never candidates.
  GameObject* lookUp(const std::string& path, GameObject* templateRoot) const {
    if (isRelative(path)) return path == "." ? templateRoot : ObjectPath::resolveBelow(*templateRoot, path.substr(2));
    if (!newScene) return ObjectPath::resolve(world, path);
    std::vector<GameObject*> roots;
    for (GameObject* o : created)
      if (!o->transform().parent()) roots.push_back(o);
    for (GameObject* o : world.rootObjects())
      if (o->keptAcrossLoads()) roots.push_back(o);
    return ObjectPath::resolveAmong(roots, path);
  }

  void resolveReferences() {
    for (const PendingReference& r : references) {
      FieldValue value;
      std::vector<FieldValue> items;
      bool dangling = false;
      for (size_t i = 0; i < r.value->paths.size(); ++i) {
        GameObject* target = r.value->nullEntries[i] ? nullptr : lookUp(r.value->paths[i], r.templateRoot);
        if (!r.value->nullEntries[i] && !target) {
          errors.push_back(file + ": " + r.where + ": " + r.component->typeName() + "." + r.field->name +
                           ": dangling reference '" + r.value->paths[i] + "'");
          dangling = true;
        }
        items.push_back(target ? FieldValue{target} : FieldValue{});
      }
      if (dangling) continue;
      if (r.value->isList) value.item = std::move(items);
      else if (!items.empty()) value = items.front();
      const std::string error = r.field->set(*r.component, value, context);
      if (!error.empty())
        errors.push_back(file + ": " + r.where + ": " + r.component->typeName() + "." + r.field->name + ": " + error);
    }
  }

  void discard() {
    for (auto it = created.rbegin(); it != created.rend(); ++it) world.destroy(**it);
  }
};

}  // namespace

std::string FieldTraits<std::shared_ptr<const SceneTemplate>>::read(const FieldValue& v, const FieldContext& ctx,
                                                                    std::shared_ptr<const SceneTemplate>& out) {
  if (v.isNull()) {
    out.reset();
    return {};
  }
  const std::string* name = std::get_if<std::string>(&v.item);
  if (!name) return "wrong type";
  out = ctx.findTemplate ? ctx.findTemplate(*name) : nullptr;
  return out ? std::string() : "no template named '" + *name + "'";
}

FieldValue FieldTraits<std::shared_ptr<const SceneTemplate>>::write(const std::shared_ptr<const SceneTemplate>& t) {
  if (!t) return {};
  return {t->name()};
}

namespace SceneLoader {

SceneReadResult parse(std::string_view text, std::string fileLabel, std::string sceneName) {
  SceneReadResult result;
  Reader reader{fileLabel, {}, {}};
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    result.errors.push_back(fileLabel + ": not valid JSON at " + positionText(text, e.byte == 0 ? 0 : e.byte - 1));
    return result;
  }
  if (!root.is_object()) {
    result.errors.push_back(fileLabel + ": a scene file must be a JSON object");
    return result;
  }
  SceneDescription scene;
  scene.name = std::move(sceneName);
  scene.file = fileLabel;
  for (const auto& [key, value] : root.items())
    if (key != "settings" && key != "templates" && key != "objects" && key != "name")
      reader.fail("", "unknown key '" + key + "'");
  if (auto it = root.find("settings"); it != root.end()) scene.settings = readSettings(*it, reader);
  if (auto it = root.find("templates"); it != root.end()) {
    // In file order, so a template may build on the ones before it.
    if (!it->is_object()) {
      reader.fail("templates", "expected an object of name -> object");
    } else {
      for (const auto& [name, body] : it->items()) {
        std::map<std::string, int> names;
        ObjectDescription desc;
        readObject(body, "template " + name, names, reader, desc);
        desc.isTemplateRoot = true;
        auto tmpl = std::make_shared<const SceneTemplate>(name, fileLabel, std::move(desc));
        reader.templates[name] = tmpl;
        scene.templates.push_back(std::move(tmpl));
      }
    }
  }
  if (auto it = root.find("objects"); it != root.end()) {
    if (!it->is_array()) {
      reader.fail("objects", "expected a list");
    } else {
      std::map<std::string, int> names;
      for (const json& o : *it) {
        ObjectDescription desc;
        readObject(o, "", names, reader, desc);
        scene.objects.push_back(std::move(desc));
      }
      for (const auto& o : scene.objects) checkReferences(o, scene.objects, nullptr, reader);
    }
  }
  // A template may name objects of the scene (absolute paths) as well as its own ("./...").
  for (const auto& t : scene.templates) checkReferences(t->root(), scene.objects, nullptr, reader);
  result.errors = std::move(reader.errors);
  if (result.errors.empty()) result.scene = std::move(scene);
  return result;
}

SceneReadResult readFile(const std::filesystem::path& file, std::string sceneName) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, {file.string() + ": cannot open the scene file"}};
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string(), std::move(sceneName));
}

namespace {
FieldContext contextFor(const std::vector<std::shared_ptr<const SceneTemplate>>& templates) {
  return FieldContext{[templates](const std::string& name) -> std::shared_ptr<const SceneTemplate> {
    for (const auto& t : templates)
      if (t->name() == name) return t;
    return nullptr;
  }};
}
}  // namespace

std::vector<std::string> build(World& world, const SceneDescription& scene, const std::function<void()>& beforeLive) {
  Builder builder{world, contextFor(scene.templates), {}, {}, {}, scene.file, true};
  if (scene.settings.hasCamera) {
    GameObject& cameraObject = world.createDormantObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition(scene.settings.cameraPosition);
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = scene.settings.orthographicSize;
    camera.aspect = scene.settings.aspect;
    camera.backgroundColor = scene.settings.clearColor;
    builder.created.push_back(&cameraObject);
  }
  for (const auto& o : scene.objects) builder.make(o, nullptr, nullptr);
  // Absolute paths resolve against the whole scene, so references wait until every object is
  // made; each root object is its own scope for "." paths (there are none outside templates).
  builder.resolveReferences();
  if (!builder.errors.empty()) {
    builder.discard();
    world.destroyMarkedNow();
    return builder.errors;
  }
  if (beforeLive) beforeLive();
  world.goLive(builder.created);
  return {};
}

GameObject* instantiate(World& world, const SceneTemplate& tmpl, Transform* parent, std::vector<std::string>* errors) {
  Builder builder{world, world.scenes().templateContext(), {}, {}, {}, tmpl.file()};
  GameObject& root = builder.make(tmpl.root(), parent, nullptr);
  builder.resolveReferences();
  if (!builder.errors.empty()) {
    if (errors) *errors = builder.errors;
    builder.discard();
    world.destroyMarkedNow();
    return nullptr;
  }
  world.goLive(builder.created);
  return &root;
}

}  // namespace SceneLoader
}  // namespace mh
