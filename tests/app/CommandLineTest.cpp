// Careless and hostile command lines and scripts: each gets one clear line and a failing exit,
// never a silent wrong run, a help text that exits with success, or a run that eats the memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Script.h"

namespace mh::app {
namespace {

// Builds an argument list like the one main gets, with the program name first. The name goes in
// before the pointers are taken, because inserting moves the strings; they then point into this
// function's own copy, which lives until the parser returns.
OptionsResult parse(std::vector<std::string> words) {
  words.insert(words.begin(), "meadowhouse");
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data());
}

// Empty text is refused too, so a failure without any message does not pass as one line.
bool isOneLine(const std::string& text) { return !text.empty() && text.find('\n') == std::string::npos; }

TEST(CommandLine, BadOptionsGetOneLineAndAFailingExit) {
  struct Case {
    std::vector<std::string> words;
    const char* mention;
  };
  // The limits are tried from both sides. A nan compares false with either bound, so a plain check
  // for too small or too large would let it through. The last seed allowed is 2^64 - 1, and the
  // one tried above it no longer fits 64 bits; -1 is there because C's unsigned conversions accept
  // a minus sign and wrap round.
  const Case cases[] = {
      {{"--headless", "--seconds", "1e30"}, "from 0 to 86400 seconds"},
      {{"--headless", "--seconds", "-1"}, "from 0 to 86400 seconds"},
      {{"--headless", "--seconds", "nan"}, "from 0 to 86400 seconds"},
      {{"--headless", "--seconds", "inf"}, "from 0 to 86400 seconds"},
      {{"--headless", "--frames", "-3"}, "from 0 to 5184000"},
      {{"--headless", "--frames", "99999999999"}, "from 0 to 5184000"},
      {{"--headless", "--frames", "2.5"}, "from 0 to 5184000"},
      {{"--headless", "--seed", "-1"}, "from 0 to 18446744073709551615"},
      {{"--headless", "--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
      {{"--headless", "--seed", "0x10"}, "whole number"},
      {{"-headless"}, "--headless"},
      {{"-scene", "KitchenScene"}, "--scene"},
      {{"--headless", "--monkey", "1", "--script", "s.txt"}, "cannot be combined"},
      {{"--headless", "--events", "10"}, "--monkey"},
      {{"--monkey", "1"}, "need --headless"},
      {{"--headless", "--monkey", "1", "--events", "-5"}, "whole number"},
      {{"--headless", "--network", "maybe"}, "--network"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& w : c.words) line += w + " ";
    SCOPED_TRACE(line);
    const OptionsResult r = parse(c.words);
    // Having no options is what keeps a run from starting, and the exit code tells the shell; a
    // refusal needs both.
    EXPECT_FALSE(r.options);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(isOneLine(r.message)) << r.message;
    EXPECT_LT(r.message.size(), 200u) << r.message;
    EXPECT_NE(r.message.find(c.mention), std::string::npos) << r.message;
  }
}

// Takes the largest values allowed, so the limits themselves count as valid. 86400 is exact as a
// float, which makes the plain comparison sound.
TEST(CommandLine, GoodNumbersAreRead) {
  const OptionsResult r =
      parse({"--headless", "--seconds", "86400", "--seed", "18446744073709551615", "--monkey", "7", "--events", "500"});
  ASSERT_TRUE(r.options) << r.message;
  EXPECT_EQ(r.options->seconds, 86400.0f);
  EXPECT_EQ(r.options->seed, 18446744073709551615ull);
  EXPECT_EQ(r.options->monkeySeed, 7u);
  EXPECT_EQ(r.options->events, 500);
  EXPECT_EQ(parse({"--headless", "--network", "offline"}).options->network, "offline");
  // Help also ends without a run, but as a success, unlike the mistakes above.
  const OptionsResult help = parse({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--monkey"), std::string::npos);
}

TEST(CommandLine, ScriptsThatAreNoScriptsAreRefused) {
  // The random number keeps two runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("mh-script-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "long-wait.txt") << "tap 10 10\nwait 1e30\n";
  std::ofstream(folder / "long-move.txt") << "press 10 10\nmove 20 20 1e30\n";
  struct Case {
    std::filesystem::path file;
    const char* mention;
  };
  // /dev/zero opens like a file but never ends, so the reader has to stop at its length limit and
  // cannot wait for the end.
  const Case cases[] = {
      {folder, "is a folder"},
      {"/dev/zero", "longer than"},
      {folder / "missing.txt", "no such file"},
      {folder / "long-wait.txt", "long-wait.txt:2: '1e30' is not a time from 0 to 86400 seconds"},
      {folder / "long-move.txt", "long-move.txt:2: '1e30' is not a time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    const ScriptParseResult r = readScript(c.file);
    EXPECT_FALSE(r.script);
    // Fatal, since the next line reads the first error; it also holds the reader to one message
    // per script.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find(c.mention), std::string::npos) << r.errors[0];
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mh::app
