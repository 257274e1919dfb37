/*
 * Answers from a process-wide override whenever one is set, a pinned false included, and otherwise
 * asks the backend afresh on each call.
 */
#include "platform/storage/NetworkReachability.h"

namespace mh {
namespace {

std::optional<bool>& reachabilityOverride() {
  static std::optional<bool> value;
  return value;
}

}  // namespace

bool NetworkReachability::isReachable() {
  if (reachabilityOverride()) return *reachabilityOverride();
  return anyNonLoopbackInterfaceUp();
}

void NetworkReachability::setOverride(std::optional<bool> reachable) { reachabilityOverride() = reachable; }

}  // namespace mh
