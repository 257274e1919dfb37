#pragma once
// A world for the ads tests: a scene with the ads manager, the scripted ads SDK behind the port,
// a data folder of its own for the stored settings, and every class-wide value reset.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/scene/World.h"

namespace mh {
class MobAdsNetwork;
}

namespace mh::test {

class AdsTestWorld {
 public:
  // The manager's scene; `managerFields` are extra fields of its MobAdsNetwork component
  // (",\"PackageName\": \"\"").
  static std::string managerScene(const std::string& managerFields = "");

  explicit AdsTestWorld(const std::string& sceneJson = managerScene());
  ~AdsTestWorld();

  World& world() { return world_; }
  ScriptedAdsBackend& sdk() { return *sdk_; }
  MobAdsNetwork& manager();
  void seconds(float s);
  void frames(int count);
  void setConsent(int value);
  // The unit identifiers of the loads asked of the SDK so far, of one format.
  std::vector<std::string> loadedUnits(AdFormat format) const;
  // Log lines so far that start with `prefix`.
  std::vector<std::string> logLines(const std::string& prefix) const;

 private:
  std::filesystem::path dataFolder_;
  World world_;
  ScriptedAdsBackend* sdk_ = nullptr;
};

}  // namespace mh::test
