// Network interfaces from getifaddrs (Linux, Android, macOS).
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

#include "platform/storage/NetworkReachability.h"

namespace mh {

// True at the first interface that is up, running, not loopback and has an IPv4 or IPv6 address. A
// failed query answers false, just as no interface does.
bool anyNonLoopbackInterfaceUp() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return false;
  std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(first, &::freeifaddrs);
  for (const ifaddrs* entry = list.get(); entry; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address; its family cannot be read.
    if (!entry->ifa_addr) continue;
    const int family = entry->ifa_addr->sa_family;
    const bool hasAddress = family == AF_INET || family == AF_INET6;
    const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    if (hasAddress && up && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

}  // namespace mh
