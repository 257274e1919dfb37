#include "platform/core/FloatText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <version>

namespace mh {

namespace portable {
namespace {

// Shortest decimal digits (no dot, no trailing zeros) and the power of ten of the first one.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

template <class T>
T readBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

// Digits and power of ten of a decimal written as "d.ddde±x" by printf.
Decimal decimalOf(const char* text) {
  Decimal d;
  const char* e = std::strchr(text, 'e');
  for (const char* c = text; c != e; ++c)
    if (*c >= '0' && *c <= '9') d.digits += *c;
  d.exponent = std::atoi(e + 1);
  return d;
}

// The decimal one unit of the last digit above `d` (a carry moves the power of ten up).
Decimal nextUp(Decimal d) {
  const std::string digits = std::to_string(std::stoull(d.digits) + 1);
  if (digits.size() > d.digits.size()) ++d.exponent;
  d.digits = digits.substr(0, d.digits.size());
  return d;
}

template <class T>
bool readsBackAs(const Decimal& d, T value) {
  const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return readBack<T>(text.c_str()) == value;
}

// printf rounds correctly to any count of digits, so the first count whose rounded text reads back
// as the value is the shortest, and the nearest of its length. At a power of two the gap below
// the value is half the gap above it: there the rounded text can fall just outside on the narrow
// side while the next one up reads back, and that one is the answer.
template <class T>
Decimal shortestDecimal(T value) {
  char text[64];
  Decimal d;
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    d = decimalOf(text);
    if (readsBackAs(d, value) || digits == std::numeric_limits<T>::max_digits10) break;
    if (const Decimal up = nextUp(d); readsBackAs(up, value)) {
      d = up;
      break;
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string scientific(const Decimal& d) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  out += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

// A whole number is written with all its digits, exactly, as printf's %.0f writes it (so 2^31 as a
// float is 2147483648, not 2147483600); a fraction with the shortest digits.
template <class T>
std::string fixed(const Decimal& d, T value) {
  const int size = static_cast<int>(d.digits.size());
  if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  if (size <= d.exponent + 1) {
    std::string whole(static_cast<std::size_t>(d.exponent) + 2, '\0');
    const int length = std::snprintf(whole.data(), whole.size() + 1, "%.0f", static_cast<double>(value));
    whole.resize(static_cast<std::size_t>(length));
    return whole;
  }
  return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
         d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

std::to_chars_result put(char* first, char* last, std::string_view text) {
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class T>
std::to_chars_result shortest(char* first, char* last, T value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return put(first, last, sign + "nan");
  if (std::isinf(value)) return put(first, last, sign + "inf");
  if (value == 0) return put(first, last, sign + "0");
  const Decimal d = shortestDecimal(std::fabs(value));
  const std::string a = fixed(d, std::fabs(value)), b = scientific(d);
  return put(first, last, sign + (a.size() <= b.size() ? a : b));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWithNoCase(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if ((text[i] | 0x20) != word[i]) return false;
  return true;
}

// Length of the number at the start of `text` in the general format, 0 if there is none.
std::size_t numberLength(std::string_view text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::string_view rest = text.substr(i);
  if (startsWithNoCase(rest, "infinity")) return i + 8;
  if (startsWithNoCase(rest, "inf")) return i + 3;
  if (startsWithNoCase(rest, "nan")) {
    std::size_t j = i + 3;
    if (j < text.size() && text[j] == '(') {
      std::size_t k = j + 1;
      while (k < text.size() && (std::isalnum(static_cast<unsigned char>(text[k])) || text[k] == '_')) ++k;
      if (k < text.size() && text[k] == ')') j = k + 1;
    }
    return j;
  }
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
  const std::size_t length = numberLength(std::string_view(first, static_cast<std::size_t>(last - first)));
  if (length == 0) return {first, std::errc::invalid_argument};
  // strtod needs a terminated string; the web build's C library knows only the "C" locale.
  const std::string text(first, length);
  errno = 0;
  char* end = nullptr;
  T parsed{};
  if constexpr (std::is_same_v<T, float>) parsed = std::strtof(text.c_str(), &end);
  else parsed = std::strtod(text.c_str(), &end);
  // Too large, or so small that nothing but zero is left: out of range, as from_chars says.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result toChars(char* first, char* last, float value) { return shortest(first, last, value); }
std::to_chars_result toChars(char* first, char* last, double value) { return shortest(first, last, value); }
std::from_chars_result fromChars(const char* first, const char* last, float& value) { return parse(first, last, value); }
std::from_chars_result fromChars(const char* first, const char* last, double& value) { return parse(first, last, value); }

}  // namespace portable

#ifdef __cpp_lib_to_chars
std::to_chars_result toChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result toChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#else
std::to_chars_result toChars(char* first, char* last, float value) { return portable::toChars(first, last, value); }
std::to_chars_result toChars(char* first, char* last, double value) { return portable::toChars(first, last, value); }
std::from_chars_result fromChars(const char* first, const char* last, float& value) {
  return portable::fromChars(first, last, value);
}
std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  return portable::fromChars(first, last, value);
}
#endif

}  // namespace mh
