// The `meadowhouse save` tool, called as the driver calls it.
#include "app/SaveTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace mh::app {
namespace {

std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(MH_TEST_DATA_DIR) / "save-records" / name;
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct ToolRun {
  int exitCode;
  std::string out;
  std::string err;
};

ToolRun run(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = runSaveTool(args, out, err);
  return {code, out.str(), err.str()};
}

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("mh-save-tool-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

bool isOneLine(const std::string& text) {
  return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

TEST_F(SaveToolTest, ShowPrintsTheRecordAsJson) {
  const ToolRun result = run({"show", fixture("three-objects.dat").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, contents(fixture("three-objects.json")));
  EXPECT_TRUE(result.err.empty());
}

TEST_F(SaveToolTest, WriteWithTheFixturesLibraryReproducesTheFixture) {
  for (const char* name : {"empty", "three-objects", "null-layer-names"}) {
    SCOPED_TRACE(name);
    const auto out = folder_ / (std::string(name) + ".dat");
    const ToolRun result = run({"write", fixture(std::string(name) + ".json").string(), out.string(), "--library",
                                "peer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(contents(out), contents(fixture(std::string(name) + ".dat")));
  }
}

TEST_F(SaveToolTest, WriteThenShowGivesTheSameJson) {
  const auto out = folder_ / "Bedroom.dat";
  ASSERT_EQ(run({"write", fixture("three-objects.json").string(), out.string()}).exitCode, 0);
  EXPECT_EQ(run({"show", out.string()}).out, contents(fixture("three-objects.json")));
}

TEST_F(SaveToolTest, FailuresGiveOneLineAndExitCodeOne) {
  const auto garbage = folder_ / "garbage.dat";
  std::ofstream(garbage) << "garbage";
  const auto badJson = folder_ / "bad.json";
  std::ofstream(badJson) << "{\"arrayOfPositionsX\": [1,";
  const std::vector<std::vector<std::string>> calls = {
      {},
      {"show"},
      {"frobnicate", "x"},
      {"show", (folder_ / "missing.dat").string()},
      {"show", garbage.string()},
      {"show", folder_.string()},
      {"write", (folder_ / "missing.json").string(), (folder_ / "out.dat").string()},
      {"write", badJson.string(), (folder_ / "out.dat").string()},
      {"write", fixture("empty.dat").string(), (folder_ / "out.dat").string()},
      {"write", fixture("empty.json").string(), (folder_ / "no-such-folder" / "out.dat").string()},
  };
  for (const auto& args : calls) {
    SCOPED_TRACE(args.empty() ? "(no words)" : args[0] + " " + (args.size() > 1 ? args[1] : ""));
    const ToolRun result = run(args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(isOneLine(result.err)) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.dat"));
}

}  // namespace
}  // namespace mh::app
