#pragma once
// Floating-point numbers to text and back, as std::to_chars and std::from_chars do them. The web
// build's C++ library (libc++ 13) has only the integer forms; there the portable versions below
// stand in, so a state dump or a save written in a browser reads the same as on a desktop.
#include <charconv>

namespace mh {

// The fewest digits that read back as `value`, in fixed or scientific notation, whichever is
// shorter (fixed on a tie): std::to_chars(first, last, value).
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value);

// Reads the longest number at `first` in the general format ("-1.5e3", "inf", "nan"; no sign
// '+', no spaces, no "0x"): std::from_chars(first, last, value). On an error `value` is kept.
std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::from_chars_result fromChars(const char* first, const char* last, double& value);

// The same written with the C library alone (what the web build uses); every build compiles
// them, so tests hold them to the standard library's answers.
namespace portable {
std::to_chars_result toChars(char* first, char* last, float value);
std::to_chars_result toChars(char* first, char* last, double value);
std::from_chars_result fromChars(const char* first, const char* last, float& value);
std::from_chars_result fromChars(const char* first, const char* last, double& value);
}  // namespace portable

}  // namespace mh
