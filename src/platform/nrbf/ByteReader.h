#pragma once
// Reads little-endian values from a byte span without ever reading past its end; any shortfall
// throws StreamError, which the graph reader turns into a DecodeError at its boundary.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mh::nrbf {

struct StreamError {
  std::string message;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  std::uint8_t peekU8() const;
  std::uint8_t u8();
  std::int32_t i32();
  // The next `size` bytes (1 to 8) as a little-endian unsigned number.
  std::uint64_t littleEndian(std::size_t size);
  std::span<const std::byte> take(std::size_t size);
  // A string prefixed by its byte length in 7-bit groups; must be valid UTF-8.
  std::string lengthPrefixedString();

  // A count read from the stream that cannot exceed what the rest of the stream can hold,
  // given that each counted item takes at least `minBytesEach` bytes.
  std::size_t count(std::string_view what, std::size_t minBytesEach);

  [[noreturn]] void fail(std::string_view what) const;

 private:
  std::span<const std::byte> bytes_;
  std::size_t offset_ = 0;
};

bool isValidUtf8(std::string_view text);

}  // namespace mh::nrbf
