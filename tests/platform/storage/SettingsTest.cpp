/*
 * Checks that integer settings survive in a JSON file, that a damaged file counts as empty, and
 * that the network and link services can be steered by tests. The fixture gives each test its own
 * random folder, but Log, Storage, NetworkReachability and LinkOpener keep shared state, so the
 * tests set or clear it before asserting on it. Persistence is shown by opening a second Settings
 * on the same path.
 */
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/LinkOpener.h"
#include "platform/storage/NetworkReachability.h"
#include "platform/storage/Storage.h"

namespace mh {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("mh-settings-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    Log::setConsoleEcho(false);
    Log::clear();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path file() const { return folder_ / "settings.json"; }
  std::filesystem::path folder_;
};

TEST_F(SettingsTest, AbsentKeysGiveTheDefault) {
  Settings settings(file());
  EXPECT_FALSE(settings.hasKey("ConsentSet"));
  EXPECT_EQ(settings.getInt("ConsentSet", 7), 7);
  EXPECT_FALSE(std::filesystem::exists(file())) << "reading alone writes nothing";
}

TEST_F(SettingsTest, ValuesPersistAcrossRuns) {
  {
    // The inner scope ends this object before the next one opens the file, so nothing it held in
    // memory can answer the later checks.
    Settings settings(file());
    settings.setInt("ConsentSet", 1);
    settings.setInt("rate", -3);
    settings.setInt("rate", 4);
  }
  Settings again(file());
  EXPECT_TRUE(again.hasKey("ConsentSet"));
  EXPECT_EQ(again.getInt("ConsentSet", 0), 1);
  EXPECT_EQ(again.getInt("rate", 0), 4);
  EXPECT_FALSE(again.hasKey("Privacy"));
}

TEST_F(SettingsTest, CorruptFileIsLoggedAndTreatedAsEmpty) {
  // Broken syntax, a root that is no object, a string, a fraction, a number above the 32-bit limit
  // of 2147483647, and garbage: one bad value is enough to discard the whole file.
  const char* const contents[] = {"{\"ConsentSet\": 1", "[1, 2]", "{\"ConsentSet\": \"yes\"}",
                                  "{\"ConsentSet\": 1.5}", "{\"rate\": 99999999999}", "\x01\x02garbage"};
  for (const char* text : contents) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Settings reads it.
    std::ofstream(file(), std::ios::trunc) << text;
    Log::clear();
    Settings settings(file());
    EXPECT_TRUE(settings.values().empty());
    ASSERT_EQ(Log::captured().size(), 1u);
    EXPECT_NE(Log::captured()[0].find("unreadable"), std::string::npos);
    settings.setInt("Privacy", 1);  // and the next write replaces the corrupt file
    EXPECT_EQ(Settings(file()).getInt("Privacy", 0), 1);
  }
}

TEST_F(SettingsTest, StorageKeepsSettingsInTheChosenDataFolder) {
  const auto dataFolder = folder_ / "data";
  Storage::setDataFolder(dataFolder);
  EXPECT_EQ(Storage::dataFolder(), dataFolder);
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder));
  Storage::settings().setInt("ConsentSet", 1);
  EXPECT_TRUE(std::filesystem::exists(dataFolder / Storage::kSettingsFileName));

  // Switching folders must also switch the settings object's contents: the key written under the
  // first folder may not show here.
  Storage::setDataFolder(folder_ / "other");
  EXPECT_FALSE(Storage::settings().hasKey("ConsentSet"));
}

TEST(NetworkReachability, OverrideFixesTheAnswer) {
  NetworkReachability::setOverride(false);
  EXPECT_FALSE(NetworkReachability::isReachable());
  NetworkReachability::setOverride(true);
  EXPECT_TRUE(NetworkReachability::isReachable());
  // Clearing the override brings back the live answer and keeps the fixed one from leaking into
  // later tests.
  NetworkReachability::setOverride(std::nullopt);
  EXPECT_EQ(NetworkReachability::isReachable(), anyNonLoopbackInterfaceUp());
}

TEST(LinkOpener, RecordModeLogsInsteadOfOpening) {
  Log::setConsoleEcho(false);
  Log::clear();
  LinkOpener::clearOpenedLinks();
  LinkOpener::setMode(LinkOpener::Mode::Record);
  LinkOpener::open("market://details?id=com.example.meadowhouse");
  ASSERT_EQ(LinkOpener::openedLinks().size(), 1u);
  EXPECT_EQ(LinkOpener::openedLinks()[0], "market://details?id=com.example.meadowhouse");
  ASSERT_EQ(Log::captured().size(), 1u);
  EXPECT_EQ(Log::captured()[0], "Open link: market://details?id=com.example.meadowhouse");
}

}  // namespace
}  // namespace mh
