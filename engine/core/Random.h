#pragma once

#include <cstddef>

namespace engine {

/// The one generator that game rules draw from: same seed, same game, on every platform.
class Random {
public:
    static void InitState(int seed);
    /// Uniform in [min, maxExclusive); `min` when that is empty.
    static int Range(int min, int maxExclusive);
    /// Uniform in [min, max].
    static float Range(float min, float max);
    /// Uniform in [0, 1].
    static float value();
    /// A uniform index into a list of `count` items.
    static int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }
};

}  // namespace engine
