#pragma once

#include <cstdint>

namespace tools {

/// A seeded generator of its own, so that the tools' draws never disturb the game's and come out the same
/// on every machine and with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ z >> 27) * 0x94D049BB133111EBull;
        return z ^ z >> 31;
    }
    /// Uniform in [0, count); 0 when `count` is not above 0.
    int Below(int count) {
        return count > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(count)) : 0;
    }
    /// Uniform in [least, most].
    int Between(int least, int most) { return least + Below(most - least + 1); }
    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::uint64_t state_;
};

}  // namespace tools
