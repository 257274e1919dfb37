#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace mh {
namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("mh-atomic-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()));
  }

  std::filesystem::path folder_;
};

TEST_F(AtomicFileTest, CreatesAndReplacesWholeFiles) {
  const auto file = folder_ / "a.txt";
  ASSERT_TRUE(writeFileAtomically(file, std::string_view("a long first version")).ok());
  ASSERT_TRUE(writeFileAtomically(file, std::string_view("short")).ok());
  EXPECT_EQ(contents(file), "short");
  ASSERT_TRUE(writeFileAtomically(file, std::string_view("")).ok());
  EXPECT_EQ(contents(file), "");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, InterruptionBeforeTheRenameLeavesTheOldFileAndNoTemporary) {
  const auto file = folder_ / "a.txt";
  ASSERT_TRUE(writeFileAtomically(file, std::string_view("old")).ok());
  bool temporaryWasComplete = false;
  AtomicWriteHooks hooks;
  hooks.beforeRename = [&] {
    // At this point the new bytes are in a temporary file beside the target.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path() != file && contents(entry.path()) == "new content") temporaryWasComplete = true;
    }
    return false;
  };
  const WriteStatus status = writeFileAtomically(file, std::string_view("new content"), hooks);
  EXPECT_FALSE(status.ok());
  EXPECT_TRUE(temporaryWasComplete);
  EXPECT_EQ(contents(file), "old");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, ReportsAFolderThatDoesNotExist) {
  const WriteStatus status = writeFileAtomically(folder_ / "missing" / "a.txt", std::string_view("x"));
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.error.find("missing"), std::string::npos) << status.error;
}

TEST_F(AtomicFileTest, ReportsATargetThatCannotBeReplaced) {
  const auto target = folder_ / "taken";
  std::filesystem::create_directories(target / "inside");
  EXPECT_FALSE(writeFileAtomically(target, std::string_view("x")).ok());
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace mh
