#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and only then replace the old file by a
// rename. A crash or a full disk at any point leaves either the old file or the new one.
//
// What the target name stands for is respected: a symbolic link is followed and its target is
// replaced (the link stays); a stream that is already there (a FIFO, a terminal, `/dev/null`,
// `/dev/stdout` and the other open descriptors under `/dev/fd`) is written straight, as a shell
// redirection would; a folder, a block device or a socket is refused with a message and left
// alone.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace mh {

struct WriteStatus {
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

struct AtomicWriteHooks {
  // Called after the temporary file is complete and synced, just before the rename; returning
  // false abandons the write there (tests use it to stand for a crash at the worst moment).
  std::function<bool()> beforeRename;
};

// Replaces `target` with `bytes` as described above.
WriteStatus writeFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                const AtomicWriteHooks& hooks = {});
// The same for text.
WriteStatus writeFileAtomically(const std::filesystem::path& target, std::string_view text,
                                const AtomicWriteHooks& hooks = {});

// Deletes the temporary files a write killed half-way left in `folder` (only names of the form
// these writes make, only regular files last written more than `minimumAge` ago, so a write
// still running in another process keeps its file). Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder, std::chrono::seconds minimumAge);

}  // namespace mh
