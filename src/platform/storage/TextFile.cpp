/*
 * Checks what the name stands for, then reads it in blocks up to the cap. The reasons for refusal
 * found before reading leave the caller's text untouched.
 */
#include "platform/storage/TextFile.h"

#include <algorithm>
#include <fstream>

namespace mh {

std::string readTextFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // Tested before the error code, which may be set for a missing file as well.
  if (status.type() == fs::file_type::not_found) return file.string() + ": no such file";
  if (error) return file.string() + ": " + error.message();
  if (fs::is_directory(status)) return file.string() + ": is a folder, not a file";
  if (fs::is_block_file(status) || fs::is_socket(status)) return file.string() + ": is not a file that can be read";
  std::ifstream in(file, std::ios::binary);
  if (!in) return file.string() + ": cannot open";
  text.clear();
  // One byte past the cap tells a file of exactly the cap from a longer one.
  char buffer[1 << 14];
  while (in && text.size() <= maxBytes) {
    // With a cap of 20000 the reads ask for 16384 and then 3617 bytes, so at most 20001 are held.
    in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, maxBytes + 1 - text.size())));
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (text.size() > maxBytes) {
    text.clear();
    return file.string() + ": longer than the " + std::to_string(maxBytes) + " bytes allowed";
  }
  // Reaching the end sets only the eof and fail bits; bad means the read itself broke.
  if (in.bad()) return file.string() + ": cannot read";
  return {};
}

}  // namespace mh
