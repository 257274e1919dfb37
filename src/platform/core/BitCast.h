#pragma once
// std::bit_cast where the C++ library has it; the web build's libc++ 13 does not, and there the
// compiler's own builtin (which std::bit_cast wraps anyway) does the same.
#include <type_traits>
#include <version>
#ifdef __cpp_lib_bit_cast
#include <bit>
#endif

namespace mh {

// The bits of `from` read as a `To` of the same size.
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bitCast(const From& from) noexcept {
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace mh
