#pragma once
// Whether this build can start threads. The web page built without them cannot: a thread there
// never starts, and whatever waits for it hangs the page. Work meant for a worker thread (reading
// a scene, rasterising art) runs on the calling thread where this is false.

namespace mh {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace mh
