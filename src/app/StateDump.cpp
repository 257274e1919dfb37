/*
 * Builds one JSON document from the world: scene, time, camera, settings and log, then a flat list
 * of the objects reached from the roots. Paths for the whole tree are worked out first, because
 * parents and fields that point at objects are written as paths from that table. A second walk
 * then writes the objects themselves. Keys appear in the order they are assigned, so moving an
 * assignment changes the text that readers compare.
 */
#include "app/StateDump.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/CollisionLayers.h"
#include "platform/core/FloatText.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/time/Clock.h"

namespace mh::app {

using nlohmann::ordered_json;

namespace {

// Floats are printed with the fewest digits that read back to the same 32-bit value, so 0.1f
// shows as 0.1 and not 0.100000001490116.
ordered_json number(float f) {
  // JSON has no way to write infinity or NaN, so they become null.
  if (!std::isfinite(f)) return nullptr;
  char buffer[32];
  // The short text is read back as a double, the type the JSON library stores: 0.1f becomes "0.1"
  // and then the double nearest 0.1. A plain cast would carry the float's rounding error into the
  // output.
  auto [end, ec] = toChars(buffer, buffer + sizeof buffer, f);
  double d = 0;
  fromChars(buffer, end, d);
  return d;
}

ordered_json vec(Vec3 v) { return ordered_json::array({number(v.x), number(v.y), number(v.z)}); }
ordered_json vec(Vec2 v) { return ordered_json::array({number(v.x), number(v.y)}); }
ordered_json colour(Color c) { return ordered_json::array({number(c.r), number(c.g), number(c.b), number(c.a)}); }

struct PathTable {
  std::map<const GameObject*, std::string> paths;
  // Throws for an object that is not in the table, so use it only for objects the path pass has
  // visited.
  const std::string& of(const GameObject* o) const { return paths.at(o); }
};

// Paths for every object in one pass (ObjectPath::of per object would rescan the roots).
void addPaths(PathTable& table, const std::vector<GameObject*>& siblings, const std::string& prefix) {
  // Starts afresh for each list of siblings. Three siblings named "Chair" pass 0, 1 and 2 to
  // ObjectPath::segment, while a "Chair" under another parent starts at 0 again.
  std::map<std::string, int> seen;
  for (GameObject* o : siblings) {
    std::string path = prefix + ObjectPath::segment(o->name(), seen[o->name()]++);
    std::vector<GameObject*> children;
    for (Transform* t : o->transform().children()) children.push_back(&t->gameObject());
    table.paths[o] = path;
    addPaths(table, children, path + "/");
  }
}

ordered_json fieldJson(const FieldValue& v, const PathTable& paths) {
  return std::visit(
      [&](const auto& item) -> ordered_json {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, long long> || std::is_same_v<T, std::string>)
          return item;
        else if constexpr (std::is_same_v<T, double>) return number(static_cast<float>(item));
        else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) return vec(item);
        else if constexpr (std::is_same_v<T, Color>) return colour(item);
        else if constexpr (std::is_same_v<T, GameObject*>) {
          // Uses find and not `of`, since a field may hold null or an object outside the dumped
          // tree; both are written as null.
          auto it = paths.paths.find(item);
          return it == paths.paths.end() ? ordered_json(nullptr) : ordered_json(it->second);
        } else {
          // What is left is a list, whose items come back through this function, so lists may
          // nest. A type newly added to the variant lands here too unless it gets a branch above.
          ordered_json list = ordered_json::array();
          for (const FieldValue& e : item) list.push_back(fieldJson(e, paths));
          return list;
        }
      },
      v.item);
}

// typeid on the reference gives the component's actual class, so that class's own registration is
// looked up. A class without one still gets an empty "fields" object.
ordered_json componentJson(const Component& c, const PathTable& paths) {
  ordered_json j;
  j["type"] = c.typeName();
  j["enabled"] = c.enabled();
  ordered_json fields = ordered_json::object();
  if (const ComponentType* type = ComponentRegistry::global().find(typeid(c)))
    for (const FieldInfo& f : type->fields) fields[f.name] = fieldJson(f.get(c), paths);
  j["fields"] = std::move(fields);
  return j;
}

// The table must already hold this object and its parent, or the path lookup throws.
ordered_json objectJson(GameObject& o, const PathTable& paths) {
  ordered_json j;
  j["path"] = paths.of(&o);
  j["name"] = o.name();
  j["tag"] = o.tag();
  const std::string layer = CollisionLayers::layerToName(o.layer());
  // A layer without a name is written as its number, so readers must accept a string or a number
  // here.
  j["layer"] = layer.empty() ? ordered_json(o.layer()) : ordered_json(layer);
  j["active"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  const Transform* parent = o.transform().parent();
  j["parent"] = parent ? ordered_json(paths.of(&parent->gameObject())) : ordered_json(nullptr);
  j["localPosition"] = vec(o.transform().localPosition());
  j["position"] = vec(o.transform().position());
  j["localEulerAngles"] = vec(o.transform().localEulerAngles());
  j["localScale"] = vec(o.transform().localScale());
  ordered_json renderers = ordered_json::array();
  ordered_json components = ordered_json::array();
  for (const auto& c : o.components()) {
    // The cast also catches classes derived from Renderer. A renderer is listed twice: here with
    // its drawing order and colour, and below among the components.
    if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
      ordered_json rj;
      rj["type"] = r->rendererType();
      rj["sortingLayer"] = r->sortingLayerName();
      rj["sortingOrder"] = r->sortingOrder();
      rj["color"] = colour(r->color());
      renderers.push_back(std::move(rj));
    }
    components.push_back(componentJson(*c, paths));
  }
  j["renderers"] = std::move(renderers);
  j["components"] = std::move(components);
  return j;
}

}  // namespace

std::string stateDumpText(World& world) {
  ordered_json dump;
  dump["scene"] = world.scenes().activeSceneName();
  // Micro-second rounding hides the float sum of frame times (3.0000002 after 180 frames).
  dump["time"] = std::round(world.clock().time() * 1e6) / 1e6;
  if (const Camera* camera = world.mainCamera()) {
    dump["camera"] = {{"position", vec(camera->transform().position())},
                      {"orthographicSize", number(camera->orthographicSize)},
                      {"aspect", number(camera->aspect)}};
  } else {
    dump["camera"] = nullptr;
  }
  // Made an object up front so that no settings print as {} and not as null.
  ordered_json settings = ordered_json::object();
  for (const auto& [key, value] : Storage::settings().values()) settings[key] = value;
  dump["settings"] = std::move(settings);
  dump["log"] = Log::captured();
  PathTable paths;
  // Has to finish before the first objectJson call, since a field may point at an object that
  // comes later in the tree.
  addPaths(paths, world.rootObjects(), "");
  ordered_json objects = ordered_json::array();
  // Tree order (parents before their children, siblings in order), the order paths are read in.
  std::vector<GameObject*> stack;
  const auto roots = world.rootObjects();
  // Pushed in reverse so the first sibling is popped first. With roots A and B and a child C under
  // A, the stack goes B, A; A is written, C is pushed and written, then B: A, C, B.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    objects.push_back(objectJson(*o, paths));
    const auto& children = o->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  dump["objects"] = std::move(objects);
  return dump.dump(2) + "\n";
}

std::string writeStateDump(World& world, const std::filesystem::path& file) {
  // The view refers to a temporary string, which lives until this full statement ends and so
  // outlasts the write.
  const WriteStatus status = writeFileAtomically(file, std::string_view(stateDumpText(world)));
  return status.error;
}

}  // namespace mh::app
