#pragma once
// Reads scene files (JSON) into checked descriptions and builds scene objects from them. Every
// mistake is reported with the file, the object path and the field; a broken file builds
// nothing.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneDescription.h"

namespace mh {

class GameObject;
class Transform;
class World;

struct SceneReadResult {
  std::optional<SceneDescription> scene;
  std::vector<std::string> errors;
};

struct TemplateReadResult {
  std::shared_ptr<const SceneTemplate> tmpl;  // null on any error
  std::vector<std::string> errors;
  std::vector<std::shared_ptr<const SceneTemplate>> templates;  // it and the shared ones it uses
};

namespace SceneLoader {

// Reads and checks a scene file with the shared templates it uses. Safe to call off the frame
// thread: touches no world and loads no asset but template files.
SceneReadResult readFile(const std::filesystem::path& file, std::string sceneName);
SceneReadResult parse(std::string_view text, std::string fileLabel, std::string sceneName);
// Reads a shared template (assets/templates/NAME.json) for an object made at run time; `known`
// templates (the running scene's) are used first for the names it places.
TemplateReadResult readTemplate(const std::string& name, std::vector<std::shared_ptr<const SceneTemplate>> known = {});
// Loads every asset the scene's objects name (sprites, clips, meshes, sounds) into the asset
// caches and holds them in `scene.preloaded`, so build() finds them loaded. Safe off the frame
// thread: a scene read in the background does it there, and its swap then only makes objects.
void preloadAssets(SceneDescription& scene);

// Creates the scene's objects (camera first, then the tree in file order) and brings them to
// life. Returns the errors; on any error nothing is added to the world. `beforeLive` runs once
// the new objects are complete and before their first hook (the scene manager clears the old
// scene there, so a broken scene never leaves the player with nothing).
std::vector<std::string> build(World& world, const SceneDescription& scene,
                               const std::function<void()>& beforeLive = {});

// Makes a live copy of a template under `parent` (nullptr: at the root). Returns nullptr and
// fills `errors` when a reference cannot be resolved; the world is then as it was.
GameObject* instantiate(World& world, const SceneTemplate& tmpl, Transform* parent,
                        std::vector<std::string>* errors = nullptr);

}  // namespace SceneLoader
}  // namespace mh
