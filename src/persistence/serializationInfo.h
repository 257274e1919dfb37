#pragma once
// One parent link of a room's transform list: which transform, and under which one it hangs.
#include <cstdint>

namespace mh {

struct serializationInfo {
  std::int32_t childIndex = 0;
  std::int32_t parentIndex = 0;  // -1: no parent, or a parent outside the list

  bool operator==(const serializationInfo&) const = default;
};

}  // namespace mh
