#pragma once
// The coroutine library types under one name. The web build's C++ library (libc++ 13) still
// keeps them in <experimental/coroutine>, where its compiler (clang 14) also looks for them; the
// rest of the game names them as mh::coro::... and never sees the difference.
#if __has_include(<coroutine>)
#include <coroutine>
namespace mh::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace mh::coro
#else
#include <experimental/coroutine>
namespace mh::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace mh::coro
#endif
