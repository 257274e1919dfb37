// The rooms' savers, held against their own scenes: a listed transform whose parent is not
// listed is saved as having no parent, so the next visit would take it off its parent (a pan
// lifted off its cooker to the top of the scene). Every parent of a listed transform is listed,
// and every thing with looks is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "characters/CharacterRelease.h"
#include "objects/ClothAttacherObjects.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectPath.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

TEST(SaverLists, EveryParentOfAListedTransformIsListedToo) {
  prepareTestRuntime();
  int savers = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(MH_GAME_ASSETS_DIR) / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    const std::string scene = entry.path().stem().string();
    World world;
    ASSERT_EQ(world.scenes().loadNow(scene), std::vector<std::string>{}) << scene;
    for (const StateSaverAndLoader* saver : world.findComponents<StateSaverAndLoader>(true)) {
      ++savers;
      const auto& listed = saver->arrayOfAllObjects;
      const auto isListed = [&listed](const Transform* t) {
        return std::any_of(listed.begin(), listed.end(), [t](const Ref<Transform>& r) { return r.get() == t; });
      };
      for (const Ref<Transform>& t : listed) {
        if (!t || !t->parent()) continue;
        EXPECT_TRUE(isListed(t->parent())) << scene << ": " << ObjectPath::of(t->gameObject())
                                           << " is listed but its parent is not";
      }
    }
    ComponentRegistry::global().resetClassWideState();
  }
  EXPECT_GT(savers, 0);
}

// A thing's look comes back only if the saver keeps the thing: every character, bed sheet and
// folded cloth of a scene with a saver is among its things to save.
TEST(SaverLists, EveryThingWithLooksIsSaved) {
  prepareTestRuntime();
  for (const auto& entry : fs::directory_iterator(fs::path(MH_GAME_ASSETS_DIR) / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    const std::string scene = entry.path().stem().string();
    World world;
    ASSERT_EQ(world.scenes().loadNow(scene), std::vector<std::string>{}) << scene;
    const auto savers = world.findComponents<StateSaverAndLoader>(true);
    if (savers.empty()) continue;
    const auto& saved = savers.front()->arrayOfObjectStateToSave;
    for (Interactable* thing : world.findComponents<Interactable>(true)) {
      if (!dynamic_cast<CharacterRelease*>(thing) && !dynamic_cast<ClothAttacherObjects*>(thing)) continue;
      EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [thing](const Ref<Interactable>& r) { return r.get() == thing; }))
          << scene << ": " << ObjectPath::of(thing->gameObject()) << " has looks but is not saved";
    }
    ComponentRegistry::global().resetClassWideState();
  }
}

}  // namespace
}  // namespace mh::test
