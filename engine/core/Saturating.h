#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// Stored counters can reach any value a player, a damaged file or a fiddled one puts there. An addition
// that would wrap stops at the edge instead: the C++ overflow is undefined, and in practice it turns a
// full bank into a debt.

inline int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingAdd(int a, int b) {
    return ClampToInt(std::int64_t{a} + b);
}

inline int SaturatingMultiply(int a, int b) {
    return ClampToInt(std::int64_t{a} * b);
}

}  // namespace engine
