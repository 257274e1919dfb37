#include "platform/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "platform/storage/FileSync.h"

namespace mh {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Unique within the process and unlikely to meet another process's temporary file.
std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  static const unsigned processSalt = std::random_device{}();
  std::string name = "." + target.filename().string() + "." + std::to_string(processSalt) + "." +
                     std::to_string(counter++) + ".tmp";
  return target.parent_path() / name;
}

std::string describe(std::string_view step, const std::filesystem::path& path, int error) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

WriteStatus writeFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                const AtomicWriteHooks& hooks) {
  const std::filesystem::path temporary = temporaryPathFor(target);
  auto abandon = [&](std::string error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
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
  std::filesystem::rename(temporary, target, renameError);
  if (renameError) return abandon("cannot replace " + target.string() + ": " + renameError.message());
  syncFolderToDisk(target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path());
  return {};
}

WriteStatus writeFileAtomically(const std::filesystem::path& target, std::string_view text,
                                const AtomicWriteHooks& hooks) {
  return writeFileAtomically(target, std::as_bytes(std::span(text.data(), text.size())), hooks);
}

}  // namespace mh
