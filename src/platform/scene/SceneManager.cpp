/*
 * Decides when scenes change and keeps the active scene's templates. loadScene() and
 * loadSceneAsync() leave work for applyRequestedLoad(), which carries it out when called, while
 * loadNow() and loadDescription() swap at once. All of them end in swapTo(), which puts the old
 * templates back if the build fails. Templates asked for by name come from the same list, which
 * grows as shared ones are read.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace mh {

bool SceneManager::isValidSceneName(std::string_view name) {
  // Scene names come from scene data and scripts; keep them to plain file names so a name can
  // never reach outside the scenes folder. A dot may separate words ("1.MainScene"), but a name
  // never starts or ends with one nor holds two in a row, so "." and ".." and hidden files stay out.
  if (name.empty() || name.size() > 100) return false;
  if (name.front() == '.' || name.back() == '.' || name.find("..") != std::string_view::npos) return false;
  // The allowed characters are listed one by one, so "/", "\" and ":" are refused and the answer
  // does not depend on the locale.
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == ' ' || c == '(' || c == ')' || c == '.';
    if (!plain) return false;
  }
  return true;
}

std::filesystem::path SceneManager::fileOf(std::string_view name) {
  return AssetRoot::resolve("scenes") / (std::string(name) + ".json");
}

bool SceneManager::sceneExists(std::string_view name) {
  std::error_code error;
  // The name is checked first, so no path is built from a refused one. The error_code overload
  // turns a failed file check into false instead of an exception.
  return isValidSceneName(name) && std::filesystem::is_regular_file(fileOf(name), error);
}

namespace {
SceneReadResult readScene(const std::string& name) {
  if (!SceneManager::isValidSceneName(name)) return {std::nullopt, {"'" + name + "' is not a scene name"}};
  return SceneLoader::readFile(SceneManager::fileOf(name), name);
}

void logErrors(const std::string& name, const std::vector<std::string>& errors) {
  Log::error("Scene " + name + " could not be loaded; the current scene goes on");
  for (const auto& e : errors) Log::error(e);
}
}  // namespace

// Only the name is stored, so a second call before the swap replaces the first: asking for A and
// then B loads just B. An empty name counts as no request.
void SceneManager::loadScene(std::string name) { requested_ = std::move(name); }

std::shared_ptr<SceneLoad> SceneManager::loadSceneAsync(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName_ = name;
  if (readInBackground_)
    load->reading_ = std::async(std::launch::async, [name] {
      SceneReadResult read = readScene(name);
      if (read.scene) SceneLoader::preloadAssets(*read.scene);
      return read;
    });
  else
    load->read_ = readScene(name);
  // One background load is tracked at a time, and it is the latest one that applyRequestedLoad()
  // swaps in.
  background_ = load;
  return load;
}

std::vector<std::string> SceneManager::loadNow(const std::string& name) {
  SceneReadResult read = readScene(name);
  if (!read.scene) return read.errors;
  return swapTo(std::move(*read.scene));
}

std::vector<std::string> SceneManager::loadDescription(SceneDescription scene) { return swapTo(std::move(scene)); }

std::vector<std::string> SceneManager::swapTo(SceneDescription scene) {
  auto oldTemplates = std::move(templates_);
  auto oldUnmakeable = std::exchange(unmakeable_, {});
  // The new templates are in place before the build, since hooks that run when the objects go live
  // may already ask for them by name. The old list and the failed names are set aside to be
  // restored on error.
  templates_ = scene.templates;
  std::vector<std::string> errors = SceneLoader::build(world_, scene, [this] { world_.clearScene(); });
  if (!errors.empty()) {
    templates_ = std::move(oldTemplates);
    unmakeable_ = std::move(oldUnmakeable);
    return errors;
  }
  activeName_ = scene.name;
  return {};
}

std::shared_ptr<const SceneTemplate> SceneManager::findTemplate(std::string_view name) {
  for (const auto& t : templates_)
    if (t->name() == name) return t;
  // A spawner may ask every frame: a name that failed says so once per scene.
  if (unmakeable_.count(name)) return nullptr;
  // The templates already held are passed along, so names placed inside the new one use them
  // first.
  TemplateReadResult read = SceneLoader::readTemplate(std::string(name), templates_);
  if (!read.tmpl) {
    Log::error("Template " + std::string(name) + " cannot be made");
    for (const auto& e : read.errors) Log::error(e);
    unmakeable_.emplace(name);
    return nullptr;
  }
  // Keeping what was read lets the next request for this name be answered from the list without
  // opening the file again.
  templates_.insert(templates_.end(), read.templates.begin(), read.templates.end());
  return read.tmpl;
}

FieldContext SceneManager::templateContext() {
  // The lambda refers to this manager, so the context must not outlive it.
  return FieldContext{[this](const std::string& name) { return findTemplate(name); }};
}

GameObject* SceneManager::instantiate(std::string_view templateName, Transform* parent) {
  const std::shared_ptr<const SceneTemplate> tmpl = findTemplate(templateName);
  if (!tmpl) return nullptr;
  std::vector<std::string> errors;
  GameObject* made = SceneLoader::instantiate(world_, *tmpl, parent, &errors);
  if (!made) {
    Log::error("Template " + tmpl->name() + " cannot be made");
    for (const auto& e : errors) Log::error(e);
  }
  return made;
}

void SceneManager::applyRequestedLoad() {
  if (!requested_.empty()) {
    // The request is cleared before loading, so a hook of the new scene that calls loadScene()
    // leaves a fresh request for the next call instead of having it wiped.
    const std::string name = std::exchange(requested_, {});
    if (auto errors = loadNow(name); !errors.empty()) logErrors(name, errors);
  }
  if (!background_) return;
  SceneLoad& load = *background_;
  if (load.reading_.valid()) {
    // A wait of zero only asks whether the reading is finished. If it is not, the frame goes on
    // and the next call asks again.
    if (load.reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    load.read_ = load.reading_.get();
  }
  if (!load.read_) return;
  // The slot is emptied before the swap, so a background load started by a new object's hook is
  // not lost. The local pointer keeps the load alive, as the reference above points into it.
  std::shared_ptr<SceneLoad> keep = std::exchange(background_, nullptr);
  if (load.read_->scene) load.errors_ = swapTo(std::move(*load.read_->scene));
  else load.errors_ = load.read_->errors;
  load.read_.reset();
  if (!load.errors_.empty()) logErrors(load.sceneName_, load.errors_);
  load.progress_ = load.errors_.empty() ? 1.0f : load.progress_;
  // A failed load is marked done too, with its progress left as it was, so done alone does not
  // mean the scene changed.
  load.done_ = true;
}

}  // namespace mh
