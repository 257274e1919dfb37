#pragma once
// Scene loading: by name from assets/scenes/NAME.json, always replacing the current scene (kept
// objects stay). A load in one step happens at the start of the next frame; a load in the
// background reads the file on a worker while the current scene keeps running, then swaps at the
// start of the first frame after it is ready.
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Threads.h"
#include "platform/scene/SceneDescription.h"
#include "platform/scene/SceneLoader.h"

namespace mh {

class GameObject;
class Transform;
class World;
struct FieldContext;

// The handle of a background load.
class SceneLoad {
 public:
  const std::string& sceneName() const { return sceneName_; }
  // 0 while reading, 0.9 once read and waiting to swap, 1 when the new scene runs.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return !errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  // Blocks until the file has been read (tests and loading screens that must not race).
  void waitUntilRead() {
    if (reading_.valid()) reading_.wait();
  }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  std::vector<std::string> errors_;
  std::future<SceneReadResult> reading_;
  std::optional<SceneReadResult> read_;
};

class SceneManager {
 public:
  explicit SceneManager(World& world) : world_(world) {}

  void loadScene(std::string name);
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);
  // Loads at once (drivers and tests before the first frame). Returns the errors; on error the
  // current scene stays.
  std::vector<std::string> loadNow(const std::string& name);
  // Builds a scene read elsewhere (tests: from text).
  std::vector<std::string> loadDescription(SceneDescription scene);

  const std::string& activeSceneName() const { return activeName_; }
  // Background loads read on a worker thread unless this is set (headless runs, so that the
  // swap happens on the same frame every run); never where the build has no threads.
  void setReadInBackground(bool enabled) { readInBackground_ = enabled && kThreadsAvailable; }

  static bool isValidSceneName(std::string_view name);
  static std::filesystem::path fileOf(std::string_view name);
  // The game holds a scene of that name (a room still to be built has none).
  static bool sceneExists(std::string_view name);

  // A template by name for objects made at run time: the running scene's own and the shared
  // ones it uses first, then a shared one read on first use (and kept while the scene runs).
  // Null, with the reasons logged, when there is none or it is broken.
  std::shared_ptr<const SceneTemplate> findTemplate(std::string_view name);
  FieldContext templateContext();
  // A live copy of the named template under `parent` (nullptr: at the root); null, with the
  // reasons logged, when it cannot be made.
  GameObject* instantiate(std::string_view templateName, Transform* parent = nullptr);

  // Frame step 2.
  void applyRequestedLoad();

 private:
  std::vector<std::string> swapTo(SceneDescription scene);

  World& world_;
  std::string activeName_;
  std::vector<std::shared_ptr<const SceneTemplate>> templates_;
  std::set<std::string, std::less<>> unmakeable_;
  std::string requested_;
  std::shared_ptr<SceneLoad> background_;
  bool readInBackground_ = kThreadsAvailable;
};

}  // namespace mh
