/*
 * Joins reading and building: text or a file goes through SceneReader into a description, and a
 * SceneBuilder turns that into objects. Reading returns its errors beside the result, while
 * build() and instantiate() follow one order: make everything, resolve the references, then either
 * discard the batch or let it go live. A scene looks up templates in its own list, and a template
 * placed at run time asks the world's scene manager.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/core/AssetRoot.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLimits.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/World.h"
#include "platform/storage/TextFile.h"

namespace mh {

std::string FieldTraits<std::shared_ptr<const SceneTemplate>>::read(const FieldValue& v, const FieldContext& ctx,
                                                                    std::shared_ptr<const SceneTemplate>& out) {
  if (v.isNull()) {
    out.reset();
    return {};
  }
  const std::string* name = std::get_if<std::string>(&v.item);
  if (!name) return "wrong type";
  // A context may carry no lookup, and calling an empty std::function would throw, so that case is
  // reported as a template not found.
  out = ctx.findTemplate ? ctx.findTemplate(*name) : nullptr;
  return out ? std::string() : "no template named '" + *name + "'";
}

FieldValue FieldTraits<std::shared_ptr<const SceneTemplate>>::write(const std::shared_ptr<const SceneTemplate>& t) {
  if (!t) return {};
  return {t->name()};
}

namespace SceneLoader {

SceneReadResult parse(std::string_view text, std::string fileLabel, std::string sceneName) {
  SceneReader reader(std::move(fileLabel));
  SceneReadResult result;
  result.scene = reader.readScene(text, std::move(sceneName));
  result.errors = reader.takeErrors();
  return result;
}

SceneReadResult readFile(const std::filesystem::path& file, std::string sceneName) {
  std::error_code missing;
  // The error_code overload keeps a failed check from throwing; such a failure reads as a missing
  // file.
  if (!std::filesystem::exists(file, missing)) return {std::nullopt, {file.string() + ": cannot open the scene file"}};
  std::string text;
  if (std::string error = readTextFile(file, SceneLimits::kMaxFileBytes, text); !error.empty())
    return {std::nullopt, {error}};
  return parse(text, file.string(), std::move(sceneName));
}

namespace {
void preloadObject(const ObjectDescription& object, std::vector<std::shared_ptr<const void>>& held) {
  // Preloading is optional for a field, so those without the function are passed over. The walk
  // covers the children too, as each object's fields may name assets of their own.
  for (const ComponentDescription& component : object.components)
    for (const auto& [field, pending] : component.fields)
      if (field->preload) field->preload(pending->value, held);
  for (const ObjectDescription& child : object.children) preloadObject(child, held);
}
}  // namespace

void preloadAssets(SceneDescription& scene) {
  for (const ObjectDescription& object : scene.objects) preloadObject(object, scene.preloaded);
}

TemplateReadResult readTemplate(const std::string& name, std::vector<std::shared_ptr<const SceneTemplate>> known) {
  // Messages name the folder it was looked for in.
  SceneReader reader(AssetRoot::resolve("templates").string(), std::move(known));
  TemplateReadResult result;
  result.tmpl = reader.readSharedTemplate(name);
  result.errors = reader.takeErrors();
  result.templates = reader.templates();
  return result;
}

namespace {

// The camera of the scene's settings, made by its registered type and set through its fields
// like every component of the file, so the loader needs no component's header.
void makeSettingsCamera(World& world, const SceneDescription& scene, SceneBuilder& builder) {
  GameObject& cameraObject = world.createDormantObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setLocalPosition(scene.settings.cameraPosition);
  // The camera object joins the batch before anything can fail, so a missing component type or a
  // bad field still lets discard() remove it.
  builder.adopt(cameraObject);
  const ComponentType* camera = ComponentRegistry::global().find("Camera");
  if (!camera) {
    builder.errors().push_back(scene.file + ": settings.camera: no Camera component type is registered");
    return;
  }
  Component& c = cameraObject.attach(camera->make());
  const std::pair<const char*, FieldValue> values[] = {
      {"orthographicSize", FieldValue{static_cast<double>(scene.settings.orthographicSize)}},
      {"aspect", FieldValue{static_cast<double>(scene.settings.aspect)}},
      {"backgroundColor", FieldValue{scene.settings.clearColor}},
  };
  for (const auto& [name, value] : values) {
    const FieldInfo* field = camera->findField(name);
    // The camera's fields get an empty context, so no template lookup is available to them. An
    // error goes into the builder's list, which makes resolveReferences() return false and stops
    // the whole scene.
    const std::string error = field ? field->set(c, value, {}) : "no such field";
    if (!error.empty()) builder.errors().push_back(scene.file + ": settings.camera: Camera." + name + ": " + error);
  }
}

FieldContext contextFor(const std::vector<std::shared_ptr<const SceneTemplate>>& templates) {
  // The lambda holds its own copy of the list, so the shared templates stay alive as long as the
  // context does, whatever happens to the vector passed in.
  return FieldContext{[templates](const std::string& name) -> std::shared_ptr<const SceneTemplate> {
    for (const auto& t : templates)
      if (t->name() == name) return t;
    return nullptr;
  }};
}
}  // namespace

std::vector<std::string> build(World& world, const SceneDescription& scene, const std::function<void()>& beforeLive) {
  SceneBuilder builder(world, contextFor(scene.templates), scene.file, true);
  // Errors from the camera and the objects are not checked here: resolveReferences() reports them
  // together with its own.
  if (scene.settings.hasCamera) makeSettingsCamera(world, scene, builder);
  for (const auto& o : scene.objects) builder.make(o, nullptr);
  // Absolute paths resolve against the whole scene, so references wait until every object is
  // made.
  if (!builder.resolveReferences()) {
    builder.discard();
    // Discarding leaves the error list alone, so it can still be moved out afterwards.
    return std::move(builder.errors());
  }
  // Nothing after this point reports an error, so it is the first moment the old scene can be
  // given up. The new objects are already in the world, still dormant.
  if (beforeLive) beforeLive();
  world.goLive(builder.created());
  return {};
}

GameObject* instantiate(World& world, const SceneTemplate& tmpl, Transform* parent, std::vector<std::string>* errors) {
  // With newScene false, absolute paths go to the running scene's roots. The manager's context may
  // read a template file during the build when a field names one not yet known.
  SceneBuilder builder(world, world.scenes().templateContext(), tmpl.file(), false);
  GameObject& root = builder.make(tmpl.root(), parent);
  if (!builder.resolveReferences()) {
    if (errors) *errors = std::move(builder.errors());
    // Only this copy's own objects go: others marked earlier in the frame are still being
    // visited by the frame's loop and are released at its end as usual.
    builder.discard();
    return nullptr;
  }
  // The copy goes live as one batch with its references set, so a hook on one object can already
  // use its references to the others.
  world.goLive(builder.created());
  return &root;
}

}  // namespace SceneLoader
}  // namespace mh
