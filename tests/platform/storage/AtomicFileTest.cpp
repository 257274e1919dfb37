#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <iterator>
#include <random>

#include "platform/core/Threads.h"
#include "platform/storage/Storage.h"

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



// Whatever the name stands for, a write either lands where a shell redirection would put it or
// is refused with a message, and nothing that is not ours is replaced by a plain file.
TEST_F(AtomicFileTest, OddTargetsAreWrittenThroughOrRefusedNeverReplaced) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // builds the target in the folder, returns its name
    bool written;
    std::function<void(const fs::path&)> check;     // what must hold afterwards
  };
  const Case cases[] = {
      {"a link to a file replaces the file and keeps the link",
       [](const fs::path& d) {
         std::ofstream(d / "real.json") << "old";
         fs::create_symlink("real.json", d / "link.json");
         return d / "link.json";
       },
       true,
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "link.json"));
         EXPECT_EQ(contents(d / "real.json"), "new");
       }},
      {"a link to a link to a file in another folder",
       [](const fs::path& d) {
         fs::create_directories(d / "sub");
         std::ofstream(d / "sub" / "real.json") << "old";
         fs::create_symlink("sub/real.json", d / "one");
         fs::create_symlink(d / "one", d / "two");
         return d / "two";
       },
       true,
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "two"));
         EXPECT_EQ(contents(d / "sub" / "real.json"), "new");
       }},
      {"a dangling link creates its target",
       [](const fs::path& d) {
         fs::create_symlink("made.json", d / "link.json");
         return d / "link.json";
       },
       true,
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "link.json"));
         EXPECT_EQ(contents(d / "made.json"), "new");
       }},
      {"a loop of links is refused",
       [](const fs::path& d) {
         fs::create_symlink("b", d / "a");
         fs::create_symlink("a", d / "b");
         return d / "a";
       },
       false, [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "a")); }},
      {"a folder is refused",
       [](const fs::path& d) {
         fs::create_directories(d / "taken" / "inside");
         return d / "taken";
       },
       false, [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "taken" / "inside")); }},
      // A null device of our own, so a broken write can never replace the machine's /dev/null.
      {"a character device stays a device",
       [](const fs::path& d) {
         if (::mknod((d / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 && fs::is_character_file(d / "null"))
           return d / "null";
         fs::remove(d / "null");
         return fs::path("/dev/null");
       },
       true, [](const fs::path& d) { EXPECT_TRUE(!fs::exists(d / "null") || fs::is_character_file(d / "null")); }},
      {"a FIFO nobody reads is refused at once instead of hanging",
       [](const fs::path& d) {
         // An empty path: this file system (the web build's under node) makes no FIFOs.
         if (::mkfifo((d / "fifo").c_str(), 0600) != 0 || !fs::is_fifo(d / "fifo")) return fs::path();
         return d / "fifo";
       },
       false, [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "fifo")); }},
      {"a name at the file-name limit",
       [](const fs::path& d) { return d / (std::string(250, 'n') + ".json"); }, true,
       [](const fs::path& d) { EXPECT_EQ(contents(d / (std::string(250, 'n') + ".json")), "new"); }},
      {"a name at the limit in two-byte letters",
       [](const fs::path& d) {
         std::string name;
         for (int i = 0; i < 125; ++i) name += "\xc3\xa9";
         return d / name;
       },
       true, [](const fs::path&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = folder_ / "case";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path target = c.make(dir);
    if (target.empty()) continue;
    const WriteStatus status = writeFileAtomically(target, std::string_view("new"));
    EXPECT_EQ(status.ok(), c.written) << status.error;
    if (!c.written) {
      EXPECT_NE(status.error.find(target.filename().string()), std::string::npos) << status.error;
    }
    c.check(dir);
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << "left behind: " << entry.path();
  }
}

TEST_F(AtomicFileTest, StreamsAreWrittenStraight) {
  // A FIFO with a reader, and a pipe reached as /dev/fd/N (what /dev/stdout is).
  const auto fifo = folder_ / "fifo";
  // The web build under node has no FIFOs (mkfifo makes a plain file), and without threads
  // nothing could read one.
  if (!kThreadsAvailable) GTEST_SKIP() << "this build has no threads";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  if (!std::filesystem::is_fifo(fifo)) GTEST_SKIP() << "this file system makes no FIFOs";
  auto reader = std::async(std::launch::async, [&] { return contents(fifo); });
  // The reader opens the FIFO when it runs; until then the write is refused, so try again.
  WriteStatus status{"not tried"};
  for (int attempt = 0; attempt < 1'000'000 && !status.ok(); ++attempt) {
    status = writeFileAtomically(fifo, std::string_view("through the fifo"));
    if (!status.ok()) std::this_thread::yield();
  }
  if (!status.ok()) std::ofstream(fifo.string()) << "";  // free the reader before failing
  ASSERT_TRUE(status.ok()) << status.error;
  EXPECT_EQ(reader.get(), "through the fifo");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  status = writeFileAtomically("/dev/fd/" + std::to_string(ends[1]), std::string_view("through the pipe"));
  ::close(ends[1]);
  EXPECT_TRUE(status.ok()) << status.error;
  char buffer[64] = {};
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(::read(ends[0], buffer, sizeof buffer))), "through the pipe");
  ::close(ends[0]);
}

TEST_F(AtomicFileTest, ABlockDeviceIsNeverReplaced) {
  const auto device = folder_ / "disk";
  // The web build's file system under node accepts mknod but makes a plain file.
  if (::mknod(device.c_str(), S_IFBLK | 0600, makedev(7, 200)) != 0 || !std::filesystem::is_block_file(device))
    GTEST_SKIP() << "cannot make a device node here";
  EXPECT_FALSE(writeFileAtomically(device, std::string_view("x")).ok());
  EXPECT_TRUE(std::filesystem::is_block_file(device));
}

TEST_F(AtomicFileTest, OpeningTheDataFolderClearsOnlyOurOwnStaleTemporaries) {
  namespace fs = std::filesystem;
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto make = [&](const std::string& name, bool stale) {
    std::ofstream(folder_ / name) << "x";
    if (stale) fs::last_write_time(folder_ / name, old);
  };
  // The web build's file system under node sets file times a thousand times too far ahead.
  make(".probe", true);
  if (fs::last_write_time(folder_ / ".probe") > fs::file_time_type::clock::now())
    GTEST_SKIP() << "this file system cannot set a file's time";
  make(".Kitchen.dat.3141592.7.tmp", true);
  make(".settings.json.27.0.tmp", true);
  make(".Kitchen.dat.3141592.8.tmp", false);  // a write still going on elsewhere
  make("Kitchen.dat", true);
  make("notes.1.2.tmp", true);                 // not one of ours: no leading dot
  make(".Kitchen.dat.tmp", true);              // nor this
  make(".a.b.c.tmp", true);                    // nor this
  fs::create_directories(folder_ / ".dir.1.2.tmp");
  Storage::setDataFolder(folder_);
  EXPECT_FALSE(fs::exists(folder_ / ".Kitchen.dat.3141592.7.tmp"));
  EXPECT_FALSE(fs::exists(folder_ / ".settings.json.27.0.tmp"));
  for (const char* kept : {".Kitchen.dat.3141592.8.tmp", "Kitchen.dat", "notes.1.2.tmp", ".Kitchen.dat.tmp", ".a.b.c.tmp",
                           ".dir.1.2.tmp"})
    EXPECT_TRUE(fs::exists(folder_ / kept)) << kept;
}

}  // namespace
}  // namespace mh
