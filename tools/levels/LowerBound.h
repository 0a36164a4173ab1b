#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/rules/LevelTemplate.h"

namespace tools {

/// How many moves the cubes need at least before the goals have taken them all, whatever they do to one
/// another. Each cube is let stop on any cell of its slide, as if a blocker could stand anywhere, and the
/// first few swipes are shared by all the cubes, which is what ties them together. The bound is never more
/// than the truth, and falls by at most one a move, which keeps a best-first search exact.
class MoveLowerBound {
public:
    static constexpr std::uint16_t kNever = 0xFFFF;
    /// Swipes looked at together; each one more costs four times as much.
    static constexpr int kSharedSwipes = 2;

    explicit MoveLowerBound(const game::LevelTemplate& board);

    /// For one cube alone.
    std::uint16_t Of(const game::CubeState& cube) const { return alone_[NodeOf(cube)]; }
    /// For the cubes that are not on a goal; `kNever` when one of them can never be collected.
    int Of(const std::vector<const game::CubeState*>& cubes) const;

private:
    int NodeOf(const game::CubeState& cube) const {
        return (static_cast<int>(cube.type) * cellCount_ + cube.y * width_ + cube.x) * 2 + cube.isIce;
    }

    int width_;
    int cellCount_;
    /// By colour, cell and ice: the moves a cube needs alone.
    std::vector<std::uint16_t> alone_;
    /// The same, after each string of up to `kSharedSwipes` swipes, by node and then by string.
    std::vector<std::uint8_t> after_;
};

}  // namespace tools
