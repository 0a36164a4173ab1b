/*
 * Keeps each distinct byte string once, numbered in order of arrival, with its move count, parent,
 * last move and bound in parallel lists under the same index. Add looks the bytes up in a hash
 * table of indexes, then either improves the entry it finds or appends a new one. The table, the
 * lists and the chunks ask Reserve before they grow, so a refusal leaves the stored positions as
 * they were.
 */
#include "tools/levels/PositionStore.h"

#include <cstring>

namespace tools {
namespace {

constexpr std::size_t kFirstSlots = 1 << 10;
constexpr std::size_t kChunkBytes = 1 << 16;

}  // namespace

PositionStore::PositionStore(std::size_t positionSize, std::size_t byteLimit)
    : size_(std::max<std::size_t>(positionSize, 1)),
      perChunk_(std::max<std::size_t>(kChunkBytes / size_, 1)),
      limit_(byteLimit) {}

bool PositionStore::Reserve(std::size_t bytes) {
    if (bytes_ + bytes > limit_) return false;
    bytes_ += bytes;
    peakBytes_ = std::max(peakBytes_, bytes_);
    return true;
}

std::uint64_t PositionStore::HashOf(const std::uint8_t* position) const {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ size_;
    std::size_t at = 0;
    for (std::uint64_t word; at + 8 <= size_; at += 8) {
        // Copied out because a position may start at an address that is not a multiple of 8.
        std::memcpy(&word, position + at, 8);
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    for (; at < size_; ++at) hash = (hash ^ position[at]) * 0x94D049BB133111EBull;
    return hash ^ hash >> 29;
}

std::uint32_t* PositionStore::SlotOf(const std::uint8_t* position) {
    const std::size_t mask = slots_.size() - 1;
    // Probing ends because Add keeps at least three slots in ten empty. The returned pointer holds
    // only until the next Grow.
    for (std::size_t slot = HashOf(position) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t index = slots_[slot];
        if (index == kNone || std::memcmp(Position(index), position, size_) == 0) return &slots_[slot];
    }
}

bool PositionStore::Grow() {
    const std::size_t capacity = std::max(kFirstSlots, slots_.size() * 2);
    if (!Reserve(capacity * sizeof(std::uint32_t))) return false;
    Release(slots_.size() * sizeof(std::uint32_t));
    slots_.assign(capacity, kNone);
    // Stored positions all differ, so each one lands in an empty slot of the new table.
    for (std::uint32_t index = 0; index < count(); ++index) *SlotOf(Position(index)) = index;
    return true;
}

template <class T>
bool PositionStore::MakeRoom(std::vector<T>& list) {
    if (list.size() < list.capacity()) return true;
    const std::size_t held = list.capacity() * sizeof(T);
    const std::size_t capacity = std::max<std::size_t>(kFirstSlots, list.capacity() * 2);
    // The old block is still held while the new one fills.
    if (!Reserve(capacity * sizeof(T))) return false;
    list.reserve(capacity);
    Release(held);
    return true;
}

std::optional<PositionStore::Entry> PositionStore::Add(const std::uint8_t* position, std::uint16_t moves,
                                                       std::uint16_t bound, std::uint32_t parent,
                                                       std::uint8_t move) {
    // Counts the position about to be added, so a table of 1024 slots doubles once 716 are held.
    // An empty store has no slots and gets its first ones here, before SlotOf needs them.
    if ((count() + 1) * 10 > slots_.size() * 7 && !Grow()) return std::nullopt;
    std::uint32_t* slot = SlotOf(position);
    if (*slot != kNone) {
        const std::uint32_t index = *slot;
        // On a tie the way found first stays. The bound is left alone below, since it belongs to
        // the position and not to the way there.
        if (moves_[index] <= moves) return Entry{index, false};
        moves_[index] = moves;
        parents_[index] = parent;
        lastMoves_[index] = move;
        return Entry{index, true};
    }

    // Growing the lists does not touch `slots_`, so `slot` stays good. If a later list is refused,
    // the earlier ones just keep spare capacity and `count()` is unchanged.
    const auto index = static_cast<std::uint32_t>(count());
    if (index == kNone || !MakeRoom(moves_) || !MakeRoom(parents_) || !MakeRoom(lastMoves_) ||
        !MakeRoom(bounds_))
        return std::nullopt;
    // Positions of 3 bytes go 21845 to a chunk, so index 21845 opens the second.
    if (index % perChunk_ == 0) {
        if (!Reserve(perChunk_ * size_)) return std::nullopt;
        chunks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(perChunk_ * size_));
    }
    moves_.push_back(moves);
    parents_.push_back(parent);
    lastMoves_.push_back(move);
    bounds_.push_back(bound);
    std::memcpy(chunks_.back().get() + (index % perChunk_) * size_, position, size_);
    *slot = index;
    return Entry{index, true};
}

}  // namespace tools
