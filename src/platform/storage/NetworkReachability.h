#pragma once
// Whether the device is on a network: some interface other than loopback is up. Tests and
// scripted runs can pin the answer.
#include <optional>

namespace mh {

class NetworkReachability {
 public:
  static bool isReachable();
  // A fixed answer for isReachable(); std::nullopt asks the system again.
  static void setOverride(std::optional<bool> reachable);
};

// The backend's look at the system's network interfaces.
bool anyNonLoopbackInterfaceUp();

}  // namespace mh
