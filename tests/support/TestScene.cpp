/*
 * Turns scene text into a loaded scene in two stages, parsing and then loading, after setting up
 * the process-wide runtime that both rely on.
 */
#include "support/TestScene.h"

#include "app/ComponentCatalog.h"
#include "demo/DemoComponents.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"

namespace mh::test {

void prepareTestRuntime() {
  Log::setConsoleEcho(false);
  AssetRoot::set(MH_ASSETS_DIR);
  app::registerAllComponents();
  registerDemoComponents();
}

std::vector<std::string> loadSceneText(World& world, const std::string& json, const std::string& name) {
  prepareTestRuntime();
  SceneReadResult read = SceneLoader::parse(json, "test.json", name);
  // Text that yields no scene stops here, before the world's scenes are touched.
  if (!read.scene) return read.errors;
  return world.scenes().loadDescription(std::move(*read.scene));
}

void runFrames(World& world, int count) {
  // A count of 60 advances about one second.
  for (int i = 0; i < count; ++i) world.frame(1.0f / 60.0f);
}

}  // namespace mh::test
