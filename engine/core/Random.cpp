#include "engine/core/Random.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {
namespace {
// The standard fixes this generator's output but not its distributions', so the scaling is done here.
std::mt19937 generator;
}  // namespace

void Random::InitState(int seed) {
    generator.seed(static_cast<std::uint32_t>(seed));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() * span >> 32));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, value());
}

float Random::value() {
    return static_cast<float>(generator() >> 8) / 0xFFFFFF;
}

}  // namespace engine
