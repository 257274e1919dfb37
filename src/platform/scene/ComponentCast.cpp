/*
 * Numbers types through one mutex-guarded map: the third distinct type asked about gets 2, and
 * asking again returns 2.
 */
#include "platform/scene/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace mh {

std::uint32_t componentTypeNumber(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::uint32_t> numbers;
  std::lock_guard lock(mutex);
  return numbers.try_emplace(std::type_index(type), static_cast<std::uint32_t>(numbers.size())).first->second;
}

}  // namespace mh
