// The portable number text (what the web build's C++ library lacks) must give exactly what the
// standard library gives here: a state dump or a save from a browser has to match a desktop's.
#include "platform/core/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/BitCast.h"

namespace mh {
namespace {

// Takes the text from the start of the buffer up to r.ptr, as with std::to_chars, so no
// terminating zero is relied on. The 64 characters leave ample room: the shortest text of a double
// needs at most 24.
template <class T>
std::string text(T value) {
  char buffer[64];
  const auto r = toChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

// What every build, the web one included, must print and read.
TEST(FloatText, KnownNumbersReadAndPrintTheSameEverywhere) {
  // Each text is the shortest one that reads back as the same float, in plain or exponent form,
  // whichever is shorter, and plain on a tie. So 0.0001 becomes "1e-04" (5 characters against 6),
  // while 0.001 stays plain, as "1e-03" is no shorter. A float cannot hold 123456789; its nearest
  // value is 123456792, and that is what gets printed.
  const std::pair<float, const char*> floats[] = {
      {0.1f, "0.1"}, {-2.5f, "-2.5"}, {100.0f, "100"}, {1e-5f, "1e-05"}, {3.4028235e38f, "3.4028235e+38"},
      {2147483648.0f, "2147483648"}, {1.2621775e-29f, "1.2621775e-29"}, {0.0001f, "1e-04"}, {0.001f, "0.001"}, {-0.0f, "-0"},
      {1.0f / 3, "0.33333334"}, {123456789.0f, "123456792"}, {1e16f, "1e+16"}};
  for (const auto& [value, expected] : floats) {
    EXPECT_EQ(text(value), expected);
    float back = 0;
    const auto r = fromChars(expected, expected + std::strlen(expected), back);
    EXPECT_EQ(r.ec, std::errc()) << expected;
    // Bits are compared because == holds -0 and 0 equal, which would let a lost sign through.
    EXPECT_EQ(bitCast<std::uint32_t>(back), bitCast<std::uint32_t>(value)) << expected;
  }
  EXPECT_EQ(text(0.1), "0.1");
  EXPECT_EQ(text(7.120236347223045e-307), "7.120236347223045e-307");
  EXPECT_EQ(text(1e22), "1e+22");
  // The 7 is a marker: a refused text must leave the caller's number as it was. A leading plus is
  // no part of the grammar std::from_chars reads, and 1e400 lies beyond the largest double, about
  // 1.8e308.
  double d = 7;
  const char bad[] = "+1";
  EXPECT_EQ(fromChars(bad, bad + 2, d).ec, std::errc::invalid_argument);
  const char huge[] = "1e400";
  EXPECT_EQ(fromChars(huge, huge + 5, d).ec, std::errc::result_out_of_range);
  EXPECT_EQ(d, 7);
}

// The rest holds the portable text to the standard library's, where the library has it.
#ifdef __cpp_lib_to_chars

template <class T>
std::string standardText(T value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

// Names the portable code by its namespace, so the comparison does not depend on which toChars the
// plain call in text() reaches.
template <class T>
std::string portableText(T value) {
  char buffer[64];
  const auto r = portable::toChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buffer, r.ptr);
}

// The limits, infinities and NaN of the type, some everyday numbers, and its powers of two. For
// float the exponents run from -125 - 24 = -149, the smallest subnormal, up to 127.
template <class T>
std::vector<T> interestingValues() {
  using L = std::numeric_limits<T>;
  std::vector<T> values = {L::min(), L::denorm_min(), L::max(), L::lowest(), L::epsilon(), L::infinity(),
                           -L::infinity(), L::quiet_NaN(), T(1) / 3};
  for (double v : {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 100.0, 1e-5, 1e-4, 123456789.0, 1234567.0, 1e7, 1e16, 1e21, 0.3, 2.5})
    values.push_back(static_cast<T>(v));
  // Every power of two: the rounding gap below one is half the gap above it.
  for (int e = L::min_exponent - L::digits; e < L::max_exponent; ++e) values.push_back(std::ldexp(T(1), e));
  return values;
}

// Bits must be as wide as T, or bitCast has nothing to map; for float the low 32 of each 64 random
// bits are kept. The fixed seed makes a failure repeat, and the message gives the bits that caused
// it.
template <class T, class Bits>
void expectSameAsStandardOnRandomBits(int count) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < count; ++i) {
    const T value = bitCast<T>(static_cast<Bits>(random()));
    if (std::isnan(value)) continue;
    ASSERT_EQ(portableText(value), standardText(value)) << "bits " << bitCast<Bits>(value);
  }
}

TEST(FloatText, ShortestTextMatchesTheStandardLibrary) {
  // Texts are compared rather than numbers, so NaN, which is unequal to itself, can stay in the
  // list.
  for (float f : interestingValues<float>()) EXPECT_EQ(portableText(f), standardText(f)) << f;
  for (double d : interestingValues<double>()) EXPECT_EQ(portableText(d), standardText(d)) << d;
  expectSameAsStandardOnRandomBits<float, std::uint32_t>(100'000);
  expectSameAsStandardOnRandomBits<double, std::uint64_t>(50'000);
  // Short numbers as a person would type them, in both widths.
  for (int n = -2000; n <= 2000; ++n) {
    // Steps of 0.01 from -20 to 20 as floats, and of 0.001 from -2 to 2 as doubles.
    ASSERT_EQ(portableText(static_cast<float>(n) / 100), standardText(static_cast<float>(n) / 100));
    ASSERT_EQ(portableText(n / 1000.0), standardText(n / 1000.0));
  }
}

TEST(FloatText, ATooSmallBufferIsRefused) {
  char buffer[3];
  // "0.125" needs five characters and the buffer has three. As with std::to_chars, the returned
  // pointer is then the end of the buffer and not the end of some partial text.
  const auto r = portable::toChars(buffer, buffer + sizeof buffer, 0.125f);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, buffer + sizeof buffer);
}

TEST(FloatText, ReadingMatchesTheStandardLibrary) {
  const char* texts[] = {"0",    "-0",        "1.5",    "-2.25e3",  ".5",      "-.5",    "5.",     "1e",
                         "1e+",  "1.5e+2x",   "+1",     " 1",       "0x10",    "inf",    "-Inf",   "infinity",
                         "infinit", "nan",    "NaN(1)", "nan(",     "1e400",   "-1e400", "1e-400", "4e-320",
                         "abc",  "",          "-",      ".",        "1,5",     "3.4028235e38", "3.5e38",
                         "0.1000000000000000055511151231257827", "123456789012345678901234567890"};
  // Every text is read by both readers from the same starting value, so a failed read that changed
  // its output would show as well.
  for (const char* text : texts) {
    const char* end = text + std::strlen(text);
    float f1 = 7, f2 = 7;
    const auto a = std::from_chars(text, end, f1);
    const auto b = portable::fromChars(text, end, f2);
    EXPECT_EQ(b.ec, a.ec) << "float '" << text << "'";
    // Where reading stops matters as much as the number: "1.5e+2x" stops before the x, and "1e"
    // yields 1 and stops before the e, since an exponent without digits is not taken.
    EXPECT_EQ(b.ptr - text, a.ptr - text) << "float '" << text << "'";
    // A NaN has many bit patterns, so only the error code and the end position are held to the
    // library's there.
    if (!std::isnan(f1)) {
      EXPECT_EQ(bitCast<std::uint32_t>(f2), bitCast<std::uint32_t>(f1)) << "float '" << text << "'";
    }
    double d1 = 7, d2 = 7;
    const auto c = std::from_chars(text, end, d1);
    const auto d = portable::fromChars(text, end, d2);
    EXPECT_EQ(d.ec, c.ec) << "double '" << text << "'";
    EXPECT_EQ(d.ptr - text, c.ptr - text) << "double '" << text << "'";
    if (!std::isnan(d1)) {
      EXPECT_EQ(bitCast<std::uint64_t>(d2), bitCast<std::uint64_t>(d1)) << "double '" << text << "'";
    }
  }
}

#endif  // __cpp_lib_to_chars

}  // namespace
}  // namespace mh
