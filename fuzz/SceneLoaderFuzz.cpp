// Feeds arbitrary text to the scene loader as a scene file, and as one object of a scene (the
// form of a shared template file). What reads is built into a fresh world, which then runs two
// frames; anything else must end as messages. Crashes, sanitizer reports, stack overflows and
// runaway memory are the findings.
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   mkdir -p /tmp/scene-corpus
//   build/fuzz/fuzz/scene_loader_fuzz -dict=fuzz/scene.dict -rss_limit_mb=2048 \
//       /tmp/scene-corpus assets/scenes assets/templates/* fuzz/corpus/scenes
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ComponentCatalog.h"
#include "app/MeadowHouseProject.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace {

void loadAndRun(const std::string& text) {
  mh::SceneReadResult read = mh::SceneLoader::parse(text, "fuzz.json", "Fuzz");
  if (!read.scene) {
    if (read.errors.empty()) std::abort();  // a refusal always says why
    return;
  }
  mh::World world;
  const auto errors = world.scenes().loadDescription(std::move(*read.scene));
  if (errors.empty())
    for (int i = 0; i < 2; ++i) world.frame(1.0f / 60.0f);
  mh::ComponentRegistry::global().resetClassWideState();
  mh::Log::clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mh::Log::setConsoleEcho(false);
  mh::Project::install(mh::app::meadowHouseProject());
  mh::AssetRoot::set(MH_ASSETS_DIR);
  mh::app::registerAllComponents();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  loadAndRun(text);
  loadAndRun(R"({"objects": [)" + text + "]}");
  return 0;
}
