#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Threads.h"

namespace mh {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setConsoleEcho(false);
    Log::clear();
  }
  void TearDown() override {
    Log::clear();
    Log::setConsoleEcho(true);
  }
};

// Other threads (an ads SDK's) log while the game reads the log for a dump.
TEST_F(LogTest, LinesFromManyThreadsAreAllKeptWhole) {
  if (!kThreadsAvailable) GTEST_SKIP() << "this build has no threads";
  constexpr int kThreads = 8;
  constexpr int kLinesEach = 200;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < kLinesEach; ++i) Log::info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  // Reading while they write (as a dump would) must neither tear a line nor crash.
  for (int read = 0; read < 50; ++read)
    for (const std::string& line : Log::captured()) EXPECT_TRUE(line.starts_with("thread ")) << line;
  for (std::thread& w : writers) w.join();

  const std::vector<std::string> lines = Log::captured();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLinesEach));
  for (int t = 0; t < kThreads; ++t) {
    // Each thread's lines arrive whole and in its own order.
    int next = 0;
    const std::string prefix = "thread " + std::to_string(t) + " line ";
    for (const std::string& line : lines)
      if (line.starts_with(prefix)) {
        EXPECT_EQ(line, prefix + std::to_string(next++));
      }
    EXPECT_EQ(next, kLinesEach);
  }
}

TEST_F(LogTest, AFloodKeepsTheNewestLinesEachCutShort) {
  const std::string longLine(3 * Log::kLongestLine, 'x');
  for (std::size_t i = 0; i < 3 * Log::kKeptLines; ++i) Log::warn(std::to_string(i) + " " + longLine);
  const std::vector<std::string> lines = Log::captured();
  ASSERT_EQ(lines.size(), Log::kKeptLines + 1);
  EXPECT_EQ(lines.front(), "(" + std::to_string(2 * Log::kKeptLines) + " earlier lines dropped)");
  EXPECT_TRUE(lines.back().starts_with(std::to_string(3 * Log::kKeptLines - 1) + " xxx"));
  for (const std::string& line : lines) EXPECT_LE(line.size(), Log::kLongestLine + 40);
  Log::clear();
  EXPECT_TRUE(Log::captured().empty());
}

}  // namespace
}  // namespace mh
