#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and only then replace the old file by a
// rename. A crash or a full disk at any point leaves either the old file or the new one.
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

WriteStatus writeFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes,
                                const AtomicWriteHooks& hooks = {});
WriteStatus writeFileAtomically(const std::filesystem::path& target, std::string_view text,
                                const AtomicWriteHooks& hooks = {});

}  // namespace mh
