#pragma once

#include <cstddef>
#include <random>

namespace engine {

/// A generator of its own: a figure that must follow from a seed draws from one, so that seeding it leaves
/// every other draw of the game as it was. It draws exactly as the shared one does from the same seed.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    /// Uniform in [min, maxExclusive); `min` when that is empty.
    int Range(int min, int maxExclusive);
    /// Uniform in [min, max].
    float Range(float min, float max);
    /// Uniform in [0, 1].
    float value();
    /// A uniform index into a list of `count` items.
    int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }

private:
    // The standard fixes this generator's output but not its distributions', so the scaling is done here.
    std::mt19937 generator_;
};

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
