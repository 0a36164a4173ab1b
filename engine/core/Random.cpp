/*
 * Scales raw 32-bit draws of a Mersenne Twister into ints and floats; `Random` forwards to one
 * shared `SeededRandom`.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Unseeded, it starts where the standard's generator does.
SeededRandom shared(static_cast<int>(std::mt19937::default_seed));
}  // namespace

SeededRandom::SeededRandom(int seed) : generator_(static_cast<std::uint32_t>(seed)) {}

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range makes no draw, so the sequence does not move on.
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    // Multiplies before shifting, in 64 bits: a draw of 2^31 with a span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(generator_() * span >> 32));
}

float SeededRandom::Range(float min, float max) {
    return std::lerp(min, max, value());
}

float SeededRandom::value() {
    // The upper 24 bits fit a float exactly, and dividing by their largest value makes 1
    // reachable.
    return static_cast<float>(generator_() >> 8) / 0xFFFFFF;
}

void Random::InitState(int seed) {
    shared = SeededRandom(seed);
}

int Random::Range(int min, int maxExclusive) {
    return shared.Range(min, maxExclusive);
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

float Random::value() {
    return shared.value();
}

}  // namespace engine
