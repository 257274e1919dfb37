#pragma once
// The game's random numbers: one seedable source, so headless runs repeat exactly.
#include <cstdint>
#include <random>

namespace mh::Random {

void seed(std::uint64_t seed);
// Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
int range(int minInclusive, int maxExclusive);
// Uniform float in [minInclusive, maxInclusive].
float range(float minInclusive, float maxInclusive);
// Uniform in [0, 1].
float value();
std::mt19937_64& engine();

}  // namespace mh::Random
