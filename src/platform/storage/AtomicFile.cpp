#include "platform/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <random>

#include "platform/storage/FileSync.h"

namespace mh {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Longest file name (bytes) the common file systems take; the temporary name must fit too.
constexpr std::size_t kLongestFileName = 255;
// Longer chains of links than this are a loop (the system's own limit is 40).
constexpr int kMostLinksFollowed = 40;
constexpr std::string_view kTemporarySuffix = ".tmp";

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "." + as much of the target's name as fits + "." + process salt + "." + counter + ".tmp":
// unique within the process, unlikely to meet another process's, and never longer than a file
// name may be, so a target name near the limit still gets its temporary.
fs::path temporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned processSalt = std::random_device{}();
  const std::string tail =
      "." + std::to_string(processSalt) + "." + std::to_string(counter++) + std::string(kTemporarySuffix);
  std::string stem = target.filename().string();
  const std::size_t room = kLongestFileName - 1 - tail.size();
  if (stem.size() > room) {
    stem.resize(room);
    // Cut on a character boundary, so the name stays valid UTF-8.
    while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) stem.pop_back();
    if (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0x80)) stem.pop_back();
  }
  return target.parent_path() / ("." + stem + tail);
}

// Whether `name` has the shape temporaryPathFor() gives names.
bool isTemporaryName(std::string_view name) {
  if (name.size() < 2 || name[0] != '.' || !name.ends_with(kTemporarySuffix)) return false;
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t counterDot = name.rfind('.');
  if (counterDot == std::string_view::npos || !allDigits(name.substr(counterDot + 1))) return false;
  name = name.substr(0, counterDot);
  const std::size_t saltDot = name.rfind('.');
  return saltDot != std::string_view::npos && saltDot >= 1 && allDigits(name.substr(saltDot + 1));
}

std::string describe(std::string_view step, const fs::path& path, int error) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// What a target name stands for once its links are followed.
struct Destination {
  enum class Kind { File, Stream, Refused };
  Kind kind = Kind::File;
  fs::path path;      // the file to replace or create, or the stream to write
  std::string error;  // when refused
};

bool isInsideProc(const fs::path& folder) {
  std::error_code ignored;
  const std::string real = fs::weakly_canonical(fs::absolute(folder, ignored), ignored).generic_string();
  return real == "/proc" || real.starts_with("/proc/");
}

Destination refused(const fs::path& target, std::string why) {
  return {Destination::Kind::Refused, target, target.string() + ": " + std::move(why)};
}

// Follows links one at a time (a dangling link names the file to create). The links in
// /proc/<pid>/fd stand for descriptors already open (often pipes with no path at all), so a
// name that leads to one (`/dev/stdout`, `/dev/fd/3`) is written straight, like any stream.
Destination destinationOf(const fs::path& target) {
  fs::path path = target;
  for (int links = 0;; ++links) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return {Destination::Kind::File, path, {}};
    if (error) return refused(target, error.message());
    switch (status.type()) {
      case fs::file_type::symlink: {
        if (links == kMostLinksFollowed) return refused(target, "too many symbolic links");
        if (isInsideProc(path.parent_path())) return {Destination::Kind::Stream, path, {}};
        const fs::path link = fs::read_symlink(path, error);
        if (error) return refused(target, error.message());
        path = link.is_absolute() ? link : path.parent_path() / link;
        break;
      }
      case fs::file_type::regular:
        return {Destination::Kind::File, path, {}};
      case fs::file_type::fifo:
      case fs::file_type::character:
        return {Destination::Kind::Stream, path, {}};
      case fs::file_type::directory:
        return refused(target, "is a folder, not a file");
      case fs::file_type::block:
        return refused(target, "is a block device; it is never written");
      default:
        return refused(target, "is not a regular file; not written");
    }
  }
}

WriteStatus writeStraight(const fs::path& stream, std::span<const std::byte> bytes) {
  int error = 0;
  FileHandle file(openStreamForWriting(stream, error));
  if (!file && error == ENXIO) return WriteStatus{"cannot write " + stream.string() + ": nothing is reading from it"};
  if (!file) return WriteStatus{describe("cannot open", stream, error)};
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    return WriteStatus{describe("cannot write", stream, errno)};
  if (std::fflush(file.get()) != 0) return WriteStatus{describe("cannot write", stream, errno)};
  return {};
}

WriteStatus replaceFile(const fs::path& target, std::span<const std::byte> bytes, const AtomicWriteHooks& hooks) {
  const fs::path temporary = temporaryPathFor(target);
  auto abandon = [&](std::string error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return WriteStatus{std::move(error)};
  };
  {
    FileHandle file(std::fopen(temporary.c_str(), "wb"));
    if (!file) return WriteStatus{describe("cannot create", temporary, errno)};
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
      return abandon(describe("cannot write", temporary, errno));
    }
    if (!syncFileToDisk(file.get())) return abandon(describe("cannot flush", temporary, errno));
    std::FILE* raw = file.release();
    if (std::fclose(raw) != 0) return abandon(describe("cannot close", temporary, errno));
  }
  if (hooks.beforeRename && !hooks.beforeRename()) return abandon("write interrupted before the rename");
  std::error_code renameError;
  fs::rename(temporary, target, renameError);
  if (renameError) return abandon("cannot replace " + target.string() + ": " + renameError.message());
  syncFolderToDisk(target.parent_path().empty() ? fs::path(".") : target.parent_path());
  return {};
}

}  // namespace

WriteStatus writeFileAtomically(const fs::path& target, std::span<const std::byte> bytes,
                                const AtomicWriteHooks& hooks) {
  const Destination destination = destinationOf(target);
  switch (destination.kind) {
    case Destination::Kind::Refused:
      return WriteStatus{destination.error};
    case Destination::Kind::Stream:
      return writeStraight(destination.path, bytes);
    case Destination::Kind::File:
      break;
  }
  return replaceFile(destination.path, bytes, hooks);
}

WriteStatus writeFileAtomically(const fs::path& target, std::string_view text, const AtomicWriteHooks& hooks) {
  return writeFileAtomically(target, std::as_bytes(std::span(text.data(), text.size())), hooks);
}

int removeStaleTemporaries(const fs::path& folder, std::chrono::seconds minimumAge) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return 0;
  const auto cutOff = fs::file_time_type::clock::now() - minimumAge;
  int removed = 0;
  for (const fs::directory_entry& entry : entries) {
    if (!isTemporaryName(entry.path().filename().string())) continue;
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    const auto written = entry.last_write_time(ignored);
    if (ignored || written > cutOff) continue;
    if (fs::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

}  // namespace mh
