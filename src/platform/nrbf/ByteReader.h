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

  // Inline: a save record is thousands of these.
  std::uint8_t peekU8() const {
    if (remaining() < 1) fail("the stream ends before its end record");
    return static_cast<std::uint8_t>(bytes_[offset_]);
  }
  std::uint8_t u8() {
    const std::uint8_t value = peekU8();
    ++offset_;
    return value;
  }
  std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian<4>())); }
  // The next `size` bytes (1 to 8) as a little-endian unsigned number.
  std::uint64_t littleEndian(std::size_t size) {
    switch (size) {
      case 1: return littleEndian<1>();
      case 2: return littleEndian<2>();
      case 4: return littleEndian<4>();
      case 8: return littleEndian<8>();
      default: break;
    }
    const std::span<const std::byte> raw = take(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) value |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
    return value;
  }
  template <std::size_t Size>
  std::uint64_t littleEndian() {
    const std::byte* raw = take(Size).data();
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < Size; ++i) value |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
    return value;
  }
  std::span<const std::byte> take(std::size_t size) {
    if (size > remaining()) fail("the stream ends in the middle of a record");
    const std::span<const std::byte> raw = bytes_.subspan(offset_, size);
    offset_ += size;
    return raw;
  }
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
