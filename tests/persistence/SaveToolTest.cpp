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

// Fixtures come in pairs of the same name, the .dat record and its .json text, so one can be
// checked against the other.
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

// Calls the tool inside the test process with fresh string streams, so output and errors are
// caught separately and nothing carries over between runs.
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

// The first newline must also be the last character: "bad\n" has it at 3 of 4 characters and
// passes, while "a\nb\n" has it at 1 and fails. Testing for empty first keeps back() off an empty
// string.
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
    // The library's name is stored in the file, so matching the fixture byte for byte needs the
    // name the fixture was written with.
    const ToolRun result = run({"write", fixture(std::string(name) + ".json").string(), out.string(), "--library",
                                "peer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(contents(out), contents(fixture(std::string(name) + ".dat")));
  }
}

TEST_F(SaveToolTest, WriteThenShowGivesTheSameJson) {
  const auto out = folder_ / "Bedroom.dat";
  // Without --library this time: the name in the file may differ from the fixture's, but the JSON
  // shown must not.
  ASSERT_EQ(run({"write", fixture("three-objects.json").string(), out.string()}).exitCode, 0);
  EXPECT_EQ(run({"show", out.string()}).out, contents(fixture("three-objects.json")));
}

TEST_F(SaveToolTest, FailuresGiveOneLineAndExitCodeOne) {
  const auto garbage = folder_ / "garbage.dat";
  // The unnamed stream is closed at the end of the statement, so the text is on disk before the
  // tool reads it.
  std::ofstream(garbage) << "garbage";
  const auto badJson = folder_ / "bad.json";
  std::ofstream(badJson) << "{\"arrayOfPositionsX\": [1,";
  // Covers missing or unknown words, inputs that are absent, damaged, a folder or of the wrong
  // format, and an output folder that does not exist.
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
  // Checked after the whole table, as several calls name this file as their output and a failed
  // write must not create it.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.dat"));
}


// A record the game could not use, or the tool's reader cannot hold, never replaces a good save.
TEST_F(SaveToolTest, HostileRecordsAreRefusedAndTheGoodFileIsKept) {
  const auto out = folder_ / "Kitchen.dat";
  // Every case below tries to overwrite this one file, and its bytes are compared with this first
  // save after each try.
  ASSERT_EQ(run({"write", fixture("three-objects.json").string(), out.string()}).exitCode, 0);
  const std::string good = contents(out);
  // The fixture's record with some members replaced.
  auto with = [](std::initializer_list<std::pair<std::string, std::string>> members) {
    std::string text = contents(fixture("three-objects.json"));
    for (const auto& [member, value] : members) {
      // The 3 covers the two quotes and the colon: for CameraX, 7 + 3 = 10 characters lead up to
      // the value.
      const std::size_t start = text.find("\"" + member + "\":") + member.size() + 3;
      // Goes to the closing bracket or line end first, then to the comma or newline after it, so
      // commas inside an array do not end the value. It suits flat arrays and CameraX, the last
      // member; a nested array would be cut at its first inner bracket.
      const std::size_t end = text.find_first_of(",\n", text.find_first_of("]\n", start));
      text.replace(start, end - start, value);
    }
    return text;
  };
  // Distinct strings, so the writer cannot share one record between them.
  auto distinctNames = [](int count, std::size_t length) {
    std::string list = "[";
    // The number in front makes each string differ: distinctNames(2, 3) gives ["0xxx","1xxx"].
    for (int i = 0; i < count; ++i) list += (i ? ",\"" : "\"") + std::to_string(i) + std::string(length, 'x') + "\"";
    return list + "]";
  };
  auto repeated = [](const std::string& item, std::size_t count) {
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + item;
    return list + "]";
  };
  struct Case {
    const char* name;
    std::string json;
    const char* mention;
  };
  // A double ends near 1.8e308, so 1e400 cannot be held. The 17 names of 2^20 letters come to over
  // 17.8 million bytes; the other arrays are null there so that their three elements do not clash
  // with 17 names, which is the fault the second case tests. The 100,000 brackets must end in a
  // message, not in a stack overflow.
  const Case cases[] = {
      {"a number beyond a double", with({{"CameraX", "1e400"}}), "out of range"},
      {"per-object arrays of different lengths", with({{"arrayOfPositionsY", "[1,2]"}}), "arrayOfPositionsY"},
      {"more elements than a save file may hold", with({{"arrayOfSwitcherObjectsUsed", repeated("true", 300'000)}}),
       "could not read back"},
      {"a file larger than a save file may be",
       with({{"arrayOfPositionsX", "null"}, {"arrayOfPositionsY", "null"}, {"arrayOfPositionsZ", "null"},
             {"arrayOfLocalScaleX", "null"}, {"arrayOfBaseSortingOrder", "null"}, {"arrayOfIsAllowToDrag", "null"},
             {"arrayOfActiveStatus", "null"},
             {"arrayOfSortingLayerName", distinctNames(17, 1 << 20)}}),
       "larger than a save file"},
      {"nesting far deeper than any record", std::string(100'000, '[') + std::string(100'000, ']'), "top level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto json = folder_ / "record.json";
    std::ofstream(json, std::ios::binary) << c.json;
    const ToolRun result = run({"write", json.string(), out.string()});
    EXPECT_EQ(result.exitCode, 1);
    // Only the first 300 characters are shown on failure, since some of these inputs run to
    // megabytes.
    EXPECT_TRUE(isOneLine(result.err)) << result.err.substr(0, 300);
    EXPECT_NE(result.err.find(c.mention), std::string::npos) << result.err.substr(0, 300);
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(contents(out) == good) << "the good save was replaced";
  }
  // /dev/zero never ends, so the tool must stop reading by itself; "." is a folder and has no text
  // to read.
  for (const char* input : {"/dev/zero", "."}) {
    SCOPED_TRACE(input);
    const ToolRun result = run({"write", input, out.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(isOneLine(result.err)) << result.err;
    EXPECT_TRUE(contents(out) == good) << "the good save was replaced";
  }
}

TEST_F(SaveToolTest, HelpListsTheCommandsAndSucceeds) {
  for (const char* word : {"--help", "-h", "help"}) {
    // Asking for help succeeds and prints to the normal output, whereas calling the tool with no
    // words at all is a failure.
    const ToolRun result = run({word});
    EXPECT_EQ(result.exitCode, 0) << word;
    EXPECT_NE(result.out.find("save show FILE"), std::string::npos);
    EXPECT_NE(result.out.find("--library NAME"), std::string::npos);
    EXPECT_TRUE(result.err.empty());
  }
}

}  // namespace
}  // namespace mh::app
