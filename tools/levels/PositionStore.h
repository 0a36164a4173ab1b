#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tools {

/// Packed positions of one size, each kept once, with the fewest moves it was reached in and how. Every byte
/// it holds is counted against a limit, so a search that outgrows it stops instead of taking the machine.
class PositionStore {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    PositionStore(std::size_t positionSize, std::size_t byteLimit);

    struct Entry {
        std::uint32_t index;
        /// The position was new, or reached in fewer moves than before.
        bool improved;
    };
    /// Nothing when the position would not fit under the limit.
    /// `bound` is what the search knows of the moves still needed from there.
    std::optional<Entry> Add(const std::uint8_t* position, std::uint16_t moves, std::uint16_t bound,
                             std::uint32_t parent, std::uint8_t move);

    const std::uint8_t* Position(std::uint32_t index) const {
        return chunks_[index / perChunk_].get() + (index % perChunk_) * size_;
    }
    std::uint16_t Moves(std::uint32_t index) const { return moves_[index]; }
    std::uint32_t Parent(std::uint32_t index) const { return parents_[index]; }
    std::uint8_t Move(std::uint32_t index) const { return lastMoves_[index]; }
    std::uint16_t Bound(std::uint32_t index) const { return bounds_[index]; }

    std::size_t count() const { return moves_.size(); }
    /// Everything held, and the most ever held: growing a table briefly holds it twice.
    std::size_t bytes() const { return bytes_; }
    std::size_t peakBytes() const { return peakBytes_; }

    /// For other containers of the same search, so that one limit covers them all.
    bool Reserve(std::size_t bytes);
    void Release(std::size_t bytes) { bytes_ -= bytes; }

private:
    std::uint64_t HashOf(const std::uint8_t* position) const;
    std::uint32_t* SlotOf(const std::uint8_t* position);
    bool Grow();
    template <class T>
    bool MakeRoom(std::vector<T>& list);

    std::size_t size_;
    /// Positions are kept in blocks, so that holding more never copies them.
    std::size_t perChunk_;
    std::size_t limit_;
    std::size_t bytes_ = 0;
    std::size_t peakBytes_ = 0;
    std::vector<std::unique_ptr<std::uint8_t[]>> chunks_;
    std::vector<std::uint16_t> moves_;
    std::vector<std::uint32_t> parents_;
    std::vector<std::uint8_t> lastMoves_;
    std::vector<std::uint16_t> bounds_;
    /// Open addressing over indexes into the chunks; a power of two long.
    std::vector<std::uint32_t> slots_;
};

}  // namespace tools
