#pragma once
// Whether tests can start other programs. The web build's tests run under node, where the C
// library cannot fork or pipe: the tests that run the game as a child process skip there.

namespace mh::test {

#ifdef __EMSCRIPTEN__
inline constexpr bool kChildProcesses = false;
#else
inline constexpr bool kChildProcesses = true;
#endif

}  // namespace mh::test
