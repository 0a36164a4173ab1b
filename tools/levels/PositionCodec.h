#pragma once

#include <cstdint>
#include <vector>

#include "tools/levels/Puzzle.h"

namespace tools {

/// Packs the cubes left on a board into a few bytes, the same for every position that plays the same: cubes
/// of one colour and one countdown are told apart only by where they stand and whether they are iced.
class PositionCodec {
public:
    explicit PositionCodec(const game::LevelTemplate& board);

    /// Bytes in every packed position.
    std::size_t size() const { return size_; }

    /// Leaves out the cubes that `puzzle` counts as collected. `movesPlayed` turns a countdown into the move
    /// it runs out on, which is what two cubes must share to be alike.
    void Pack(const Puzzle& puzzle, const Puzzle::Cubes& cubes, int movesPlayed, std::uint8_t* out) const;
    /// The cubes still on the board, each where it last stopped.
    void Unpack(const std::uint8_t* packed, int movesPlayed, Puzzle::Cubes& cubes) const;

private:
    struct Kind {
        game::CubeType type;
        bool isCountdown;
        /// The move its countdown runs out on.
        int deadline;
        int countBits;

        auto operator<=>(const Kind&) const = default;
    };

    int KindOf(const game::CubeState& cube, int movesPlayed) const;

    int width_;
    int cellBits_;
    int iceBits_;
    std::vector<Kind> kinds_;
    /// The kind of a cube with no countdown, by colour.
    int plainKinds_[5] = {};
    std::size_t size_;
};

}  // namespace tools
