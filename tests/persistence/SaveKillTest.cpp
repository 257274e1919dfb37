// The kitchen saved over and over by a child process that is killed at random moments: the save
// file must always read as one whole record, the one before or the one after, and the temporary
// files of the killed writes must not pile up once the game opens its data folder again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "core/interaction/Interactable.h"
#include "persistence/LevelDataFile.h"
#include "persistence/LooksFile.h"
#include "persistence/StateSaverAndLoader.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/storage/Storage.h"
#include "support/RunProgram.h"
#include "support/TempDataFolder.h"
#include "support/TestScene.h"

namespace mh::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 300;
// Each round's saves carry a tag of their own: round × kPerRound + the save's number.
constexpr float kPerRound = 100000.0f;

// The kitchen's saver: the room's own, or one made for the test that lists every interactable
// and every transform above them.
StateSaverAndLoader& kitchenSaver(World& world) {
  if (StateSaverAndLoader* own = StateSaverAndLoader::instance.get()) return *own;
  auto& saver = world.createObject("TestSaver").addComponent<StateSaverAndLoader>();
  for (Interactable* item : world.findComponents<Interactable>(true)) {
    saver.arrayOfObjectStateToSave.push_back(item->ref<Interactable>());
    for (Transform* t = &item->transform(); t; t = t->parent()) saver.arrayOfAllObjects.push_back(t->gameObject().transformRef());
  }
  return saver;
}

// Saves for ever, each save tagged by its number in the camera's x and the first object's x.
[[noreturn]] void saveUntilKilled(World& world, StateSaverAndLoader& saver, int round, int ready) {
  Transform& first = saver.arrayOfObjectStateToSave.front()->transform();
  Transform& camera = world.mainCamera()->transform();
  const char started = 1;
  if (write(ready, &started, 1) != 1) _exit(2);
  for (int k = 1;; ++k) {
    const float tag = static_cast<float>(round) * kPerRound + static_cast<float>(k);
    camera.setPosition({tag, 0, -10});
    first.setLocalPosition({tag, 0, 0});
    saver.SaveTheState();
  }
}

// Everything in the folder but the room's save and its looks beside it.
std::vector<fs::path> temporaries(const fs::path& folder, const fs::path& saveFile, const fs::path& looksFile) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path() != saveFile && entry.path() != looksFile) found.push_back(entry.path());
  return found;
}

TEST(SaveKill, AKilledSaveLeavesTheOldRecordOrTheNewAndNoTemporariesPileUp) {
  if (!test::kChildProcesses) GTEST_SKIP() << "kills a child process mid-save";
  ComponentRegistry::global().resetClassWideState();
  prepareTestRuntime();
  TempDataFolder data("mh-save-kill");
  World world;
  ASSERT_EQ(world.scenes().loadNow("KitchenScene"), std::vector<std::string>{});
  world.frame(1.0f / 60.0f);
  StateSaverAndLoader& saver = kitchenSaver(world);
  ASSERT_FALSE(saver.arrayOfObjectStateToSave.empty());
  world.frame(1.0f / 60.0f);
  ASSERT_TRUE(saver.SaveTheState());
  const fs::path file = saver.pathName;
  const fs::path looks = looksPath(data.path(), "KitchenScene");

  std::mt19937 random(2112);
  std::uniform_int_distribution<int> delayMicroseconds(0, 10000);
  float lastTag = 0;
  int roundsThatSaved = 0;
  int killedMidWrite = 0;
  for (int round = 1; round <= kRounds; ++round) {
    // The game starting: it opens its data folder, which clears what killed writes left.
    Storage::setDataFolder(data.path());
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      saveUntilKilled(world, saver, round, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    char started = 0;
    ASSERT_EQ(read(pipeEnds[0], &started, 1), 1);
    close(pipeEnds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    LevelDataLoad load = loadLevelData(file);
    ASSERT_EQ(load.status, LevelDataLoad::Status::Loaded) << "round " << round << ": " << load.reason;
    const float tag = load.record.CameraX;
    ASSERT_EQ(load.record.arrayOfPositionsX->front(), tag) << "round " << round << ": one record, not two";
    ASSERT_GE(tag, lastTag) << "round " << round << ": never an older record than the last one seen";
    ASSERT_LT(tag, static_cast<float>(round + 1) * kPerRound);
    // The looks beside it are written whole or not at all, like the record.
    const LooksLoad looksLoad = loadLooks(looks);
    ASSERT_NE(looksLoad.status, LooksLoad::Status::Unreadable) << "round " << round << ": " << looksLoad.reason;
    roundsThatSaved += tag >= static_cast<float>(round) * kPerRound;
    lastTag = tag;

    // A killed write leaves at most its one temporary. Time passes before the next start: the
    // leftovers are made as old as a forgotten file, so opening the folder may clear them.
    const std::vector<fs::path> left = temporaries(data.path(), file, looks);
    ASSERT_LE(left.size(), 1u) << "round " << round;
    killedMidWrite += static_cast<int>(left.size());
    for (const fs::path& p : left) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  Storage::setDataFolder(data.path());
  EXPECT_TRUE(temporaries(data.path(), file, looks).empty());
  EXPECT_GT(roundsThatSaved, 0) << "some children got a save through before they were killed";
  RecordProperty("rounds_that_saved", roundsThatSaved);
  RecordProperty("killed_mid_write", killedMidWrite);
}

}  // namespace
}  // namespace mh::test
