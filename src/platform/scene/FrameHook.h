#pragma once
// The per-frame hooks a component type may override; the world only visits those it has.
#include <cstdint>

namespace mh {

enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllFrameHooks = 7 };

}  // namespace mh
