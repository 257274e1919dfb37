#include "platform/time/Random.h"

namespace mh::Random {

namespace {
constexpr std::uint64_t kDefaultSeed = 20261223;
}

std::mt19937_64& engine() {
  static std::mt19937_64 source(kDefaultSeed);
  return source;
}

void seed(std::uint64_t s) { engine().seed(s); }

int range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Drawn by hand rather than through std::uniform_int_distribution, whose output differs
  // between standard libraries; a seed must mean the same run everywhere.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return minInclusive + static_cast<int>(engine()() % span);
}

float value() { return static_cast<float>(static_cast<double>(engine()() >> 11) * 0x1.0p-53); }

float range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace mh::Random
