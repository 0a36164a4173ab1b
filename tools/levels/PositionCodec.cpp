/*
 * Turns the uncollected cubes of a position into a fixed number of bytes and back. The constructor
 * sorts the board's cubes into kinds and sets the bit widths; Pack and Unpack must walk those
 * kinds in the same order with the same widths, since the bytes carry no layout of their own.
 * Sorting the cubes before writing gives equal positions equal bytes. Countdowns are stored only
 * as the deadline of their kind, so Unpack needs the moves played to work out what is left.
 */
#include "tools/levels/PositionCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

namespace tools {
namespace {

using namespace game;

// Bits that hold any value from 0 to `count` itself: 3 gives 2 bits, 4 gives 3, and 0 gives none.
int BitsFor(unsigned count) {
    return std::bit_width(count);
}

class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}
    // Write leaves fewer than 8 bits pending, so this puts out at most one last byte, padded with
    // zeros.
    void Flush() {
        for (; filled_ > 0; filled_ -= std::min(filled_, 8), pending_ >>= 8)
            *out_++ = static_cast<std::uint8_t>(pending_);
    }
    void Write(unsigned value, int bits) {
        pending_ |= static_cast<std::uint64_t>(value) << filled_;
        for (filled_ += bits; filled_ >= 8; filled_ -= 8, pending_ >>= 8)
            *out_++ = static_cast<std::uint8_t>(pending_);
    }

private:
    std::uint8_t* out_;
    std::uint64_t pending_ = 0;
    int filled_ = 0;
};

class BitReader {
public:
    explicit BitReader(const std::uint8_t* in) : in_(in) {}
    unsigned Read(int bits) {
        // Takes in a byte only when the bits at hand run short, so reading back what was written
        // never goes past its last byte.
        for (; filled_ < bits; filled_ += 8) pending_ |= static_cast<std::uint64_t>(*in_++) << filled_;
        const auto value = static_cast<unsigned>(pending_ & ((1ull << bits) - 1));
        pending_ >>= bits;
        filled_ -= bits;
        return value;
    }

private:
    const std::uint8_t* in_;
    std::uint64_t pending_ = 0;
    int filled_ = 0;
};

}  // namespace

PositionCodec::PositionCodec(const LevelTemplate& board)
    : width_(board.gridWidth),
      cellBits_(BitsFor(board.gridWidth * board.gridHeight - 1)),
      iceBits_(std::ranges::any_of(board.cubes, &CubeState::isIce) ? 1 : 0) {
    std::map<Kind, unsigned> counts;
    for (const CubeState& cube : board.cubes) {
        ++counts[{cube.type, cube.isCountdown, cube.isCountdown ? cube.countdown : 0, 0}];
    }
    std::size_t bits = 0;
    for (const auto& [key, count] : counts) {
        Kind kind = key;
        kind.countBits = BitsFor(count);
        kinds_.push_back(kind);
        // Sized for all the cubes of the board, though fewer are written once goals have taken
        // some. Three cubes of one kind on a 6 by 6 board without ice need 2 + 3 * 6 = 20 bits, so
        // 3 bytes.
        bits += kind.countBits + count * (cellBits_ + iceBits_);
    }
    size_ = (bits + 7) / 8;
    for (int kind = 0; kind < std::ssize(kinds_); ++kind) {
        if (!kinds_[kind].isCountdown) plainKinds_[static_cast<int>(kinds_[kind].type)] = kind;
    }
}

int PositionCodec::KindOf(const CubeState& cube, int movesPlayed) const {
    if (!cube.isCountdown) return plainKinds_[static_cast<int>(cube.type)];
    // Each counted move takes one off a countdown, so the sum stays what it was at the start: 5
    // left after 0 moves and 3 left after 2 both give 5. The cube must stem from the codec's own
    // board, or no kind matches.
    const Kind key{cube.type, cube.isCountdown, cube.isCountdown ? cube.countdown + movesPlayed : 0, 0};
    const auto found = std::ranges::find_if(kinds_, [&](const Kind& kind) {
        return kind.type == key.type && kind.isCountdown == key.isCountdown && kind.deadline == key.deadline;
    });
    return static_cast<int>(found - kinds_.begin());
}

void PositionCodec::Pack(const Puzzle& puzzle, const Puzzle::Cubes& cubes, int movesPlayed,
                         std::uint8_t* out) const {
    // Few kinds and few cubes: sorting (kind, place) pairs beats any map.
    thread_local std::vector<std::uint32_t> entries;
    entries.clear();
    for (const CubeState& cube : cubes) {
        if (puzzle.IsCollected(cube)) continue;
        // Ice takes the lowest bit and the cell number those above it; together they must stay
        // below 2^24, where the kind begins.
        const auto place = static_cast<std::uint32_t>((cube.y * width_ + cube.x) << iceBits_ | cube.isIce);
        entries.push_back(static_cast<std::uint32_t>(KindOf(cube, movesPlayed)) << 24 | place);
    }
    std::ranges::sort(entries);

    // Collected cubes leave the tail unwritten, and stale bytes there would make equal positions
    // differ.
    std::memset(out, 0, size_);
    BitWriter writer(out);
    auto entry = entries.begin();
    for (std::uint32_t kind = 0; kind < kinds_.size(); ++kind) {
        const auto end =
            std::find_if(entry, entries.end(), [kind](std::uint32_t e) { return e >> 24 != kind; });
        // A kind with no cubes left still writes its count of 0, because Unpack reads a count for
        // each kind.
        writer.Write(static_cast<unsigned>(end - entry), kinds_[kind].countBits);
        for (; entry != end; ++entry) writer.Write(*entry & 0xFFFFFF, cellBits_ + iceBits_);
    }
    writer.Flush();
}

void PositionCodec::Unpack(const std::uint8_t* packed, int movesPlayed, Puzzle::Cubes& cubes) const {
    cubes.clear();
    BitReader reader(packed);
    for (const Kind& kind : kinds_) {
        for (unsigned count = reader.Read(kind.countBits); count > 0; --count) {
            const unsigned place = reader.Read(cellBits_ + iceBits_);
            // `iceBits_` is 0 or 1, so it serves both as the shift here and as the mask for the
            // ice flag below.
            const int cell = static_cast<int>(place >> iceBits_);
            CubeState& cube = cubes.emplace_back(CubeState{
                .type = kind.type,
                .x = cell % width_,
                .y = cell / width_,
                .countdown = kind.isCountdown ? kind.deadline - movesPlayed : 5,
                .isIce = (place & iceBits_) != 0,
                .isCountdown = kind.isCountdown,
            });
            cube.oldX = cube.x;
            cube.oldY = cube.y;
        }
    }
}

}  // namespace tools
