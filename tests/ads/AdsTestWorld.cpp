/*
 * Sets up a world for ads tests with a scripted backend in place of a real ad SDK, and offers
 * helpers to step time and read back loads and log lines. Settings, the link gate, the log and
 * class-wide fields are shared by the whole process, so the constructor resets them before any
 * scene is loaded.
 */
#include "ads/AdsTestWorld.h"

#include <gtest/gtest.h>

#include <memory>

#include "ads/MobAdsNetwork.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "support/TempPath.h"
#include "support/TestScene.h"

namespace mh::test {

namespace {
std::filesystem::path freshDataFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Naming the folder after the running test keeps tests apart; outside a test the name is just
  // "ads".
  const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "ads";
  auto folder = processTempPath("mh-ads-" + name);
  std::filesystem::remove_all(folder);
  return folder;
}
}  // namespace

std::string AdsTestWorld::managerScene(const std::string& managerFields) {
  // `managerFields` is pasted straight after the last field, so it must be empty or begin with a
  // comma.
  return R"({"objects": [{"name": "MobAdsNetwork", "components": [{"type": "MobAdsNetwork",
      "PackageName": "com.example.house", "InterstitialIds": ["int-0", "int-1", "int-2"])" +
         managerFields + "}]}]}";
}

AdsTestWorld::AdsTestWorld(const std::string& sceneJson) : dataFolder_(freshDataFolder()) {
  prepareTestRuntime();
  ComponentRegistry::global().resetClassWideState();
  Storage::setDataFolder(dataFolder_);
  LinkOpener::setGate({});
  LinkOpener::clearOpenedLinks();
  Log::clear();
  auto backend = std::make_unique<ScriptedAdsBackend>();
  // The plain pointer is taken before the move; the service owns the backend from the next line
  // on.
  sdk_ = backend.get();
  world_.service<MobileAds>().useBackend(std::move(backend));
  const auto errors = loadSceneText(world_, sceneJson);
  // The message is built only when the check fails, so `front` is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

AdsTestWorld::~AdsTestWorld() {
  ComponentRegistry::global().resetClassWideState();
  // With an error code the removal reports failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

// Needs a scene whose manager has already set the instance.
MobAdsNetwork& AdsTestWorld::manager() { return *MobAdsNetwork::instance; }

// Counts 60 frames to the second and rounds to the nearest: 0.5 gives 30 frames, 0.51 gives 31.
void AdsTestWorld::seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

void AdsTestWorld::frames(int count) { runFrames(world_, count); }

void AdsTestWorld::setConsent(int value) { Storage::settings().setInt(MobAdsNetwork::kConsentKey, value); }

std::vector<std::string> AdsTestWorld::loadedUnits(AdFormat format) const {
  std::vector<std::string> units;
  for (const auto& load : sdk_->loads())
    if (load.unit.format == format) units.push_back(load.unit.unitId);
  return units;
}

std::vector<std::string> AdsTestWorld::logLines(const std::string& prefix) const {
  std::vector<std::string> lines;
  for (const std::string& line : Log::captured())
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

}  // namespace mh::test
