/*
 * Holds the checks on lengths, counts and text that turn malformed input into a StreamError. The
 * string and count readers compare a size from the stream with the bytes remaining before anything
 * is taken or allocated, and report failures through fail, which adds the current offset.
 */
#include "platform/nrbf/ByteReader.h"

namespace mh::nrbf {

void ByteReader::fail(std::string_view what) const {
  throw StreamError{"at byte " + std::to_string(offset_) + ": " + std::string(what)};
}

std::string ByteReader::lengthPrefixedString() {
  // The length takes at most five 7-bit groups and must fit a signed 32-bit count.
  std::uint64_t length = 0;
  // Low group first, high bit set while more follow: bytes AC 02 give 0x2C + (2 << 7) = 300. Five
  // groups can carry 35 bits, hence the 64-bit sum and the range check after the loop.
  for (int group = 0;; ++group) {
    if (group == 5) fail("string length uses more than five bytes");
    std::uint8_t byte = u8();
    length |= static_cast<std::uint64_t>(byte & 0x7Fu) << (7 * group);
    if ((byte & 0x80u) == 0) break;
  }
  if (length > 0x7FFFFFFFu) fail("string length is out of range");
  if (length > remaining()) fail("string is longer than the rest of the stream");
  std::span<const std::byte> raw = take(static_cast<std::size_t>(length));
  std::string text(reinterpret_cast<const char*>(raw.data()), raw.size());
  if (!isValidUtf8(text)) fail("string is not valid UTF-8");
  return text;
}

std::size_t ByteReader::count(std::string_view what, std::size_t minBytesEach) {
  std::int32_t value = i32();
  if (value < 0) fail(std::string(what) + " is negative");
  auto result = static_cast<std::size_t>(value);
  // Dividing avoids a product that could overflow. With 10 bytes left and 4 per item the limit is
  // 2. A minimum of 0 skips the check.
  if (minBytesEach > 0 && result > remaining() / minBytesEach) {
    fail(std::string(what) + " " + std::to_string(value) + " is more than the rest of the stream holds");
  }
  return result;
}

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      codePoint = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      codePoint = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      codePoint = lead & 0x07u;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;  // sequence cut off by the end
    for (std::size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    // Indexed by the number of continuation bytes: C0 AF decodes to 0x2F, below 0x80, so it is
    // refused.
    constexpr std::uint32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallestOfLength[extra]) return false;         // overlong form
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;   // lone surrogate half
    if (codePoint > 0x10FFFF) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace mh::nrbf
