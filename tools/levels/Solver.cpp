/*
 * Searches for a winning string of swipes, taking positions in order of moves played plus the
 * lower bound on those still needed. Solve calls Search, which builds a BestFirst for a single
 * run; its Find unpacks a position, tries the swipes, and packs each result into the store and the
 * frontier. Store and frontier share one memory limit, and outgrowing it or the position limit
 * ends the search as TooLarge. Unsolvable means that nothing within the move limit was left to
 * try.
 */
#include "tools/levels/Solver.h"

#include "tools/levels/LowerBound.h"
#include "tools/levels/PositionCodec.h"
#include "tools/levels/PositionStore.h"

namespace tools {
namespace {

using namespace game;

// Lies past the four directions, so at the root no swipe is taken for a repeat of the last one.
constexpr std::uint8_t kNoMove = 4;

/// Positions to expand, by the least number of moves a solution through them can have. Within one such
/// number the latest comes first, which goes deep and finds the end sooner.
class Frontier {
public:
    explicit Frontier(PositionStore& store) : store_(store) {}
    // Hands the memory back to the store, which therefore has to outlive the frontier.
    ~Frontier() { store_.Release(bytes_); }

    bool Push(int bound, std::uint32_t index) {
        if (bound >= std::ssize(buckets_)) buckets_.resize(bound + 1);
        std::vector<std::uint32_t>& bucket = buckets_[bound];
        if (bucket.size() == bucket.capacity()) {
            const std::size_t held = bucket.capacity() * sizeof(std::uint32_t);
            const std::size_t capacity = std::max<std::size_t>(64, bucket.capacity() * 2);
            // Old and new block are both counted while the bucket grows. On a refusal the index is
            // not queued and the caller has to give up.
            if (!store_.Reserve(capacity * sizeof(std::uint32_t))) return false;
            bucket.reserve(capacity);
            store_.Release(held);
            bytes_ += capacity * sizeof(std::uint32_t) - held;
        }
        bucket.push_back(index);
        return true;
    }
    /// The bound of the next position, or nothing when every one is spent.
    std::optional<int> Pop(std::uint32_t& index) {
        // `lowest_` never steps back, so a position pushed below it would be lost. That cannot
        // happen while the bound falls by at most one a move: played + 1 + needed is then no less
        // than the bucket being emptied.
        for (; lowest_ < std::ssize(buckets_); ++lowest_) {
            if (buckets_[lowest_].empty()) continue;
            index = buckets_[lowest_].back();
            buckets_[lowest_].pop_back();
            return lowest_;
        }
        return std::nullopt;
    }

private:
    PositionStore& store_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    int lowest_ = 0;
    std::size_t bytes_ = 0;
};

class BestFirst {
public:
    BestFirst(const LevelTemplate& board, const SolveLimits& limits)
        : puzzle_(board),
          bound_(board),
          codec_(board),
          limits_(limits),
          store_(codec_.size(), limits.memoryBytes),
          packed_(codec_.size()) {}

    SolveReport Run(const LevelTemplate& board) {
        report_.outcome = Find(board);
        report_.positions = store_.count();
        report_.peakBytes = store_.peakBytes();
        return report_;
    }

private:
    /// The moves still needed at least, or nothing when a countdown is sure to run out first.
    std::optional<int> BoundOf(const Puzzle::Cubes& cubes) {
        onBoard_.clear();
        for (const CubeState& cube : cubes) {
            if (puzzle_.IsCollected(cube)) continue;
            // A cube with 3 left on its countdown that needs 3 moves is kept, one that needs 4
            // rules the position out. `kNever` exceeds a countdown as well.
            if (cube.isCountdown && bound_.Of(cube) > cube.countdown) return {};
            onBoard_.push_back(&cube);
        }
        const int needed = bound_.Of(onBoard_);
        if (needed == MoveLowerBound::kNever) return {};
        return needed;
    }

    SolveReport::Outcome Find(const LevelTemplate& board) {
        using Outcome = SolveReport::Outcome;
        Frontier frontier(store_);
        const std::optional<int> start = BoundOf(board.cubes);
        // Settles a hopeless board before anything is stored.
        if (!start || *start > limits_.maxMoves) return Outcome::Unsolvable;
        codec_.Pack(puzzle_, board.cubes, 0, packed_.data());
        const auto root =
            store_.Add(packed_.data(), 0, static_cast<std::uint16_t>(*start), PositionStore::kNone, kNoMove);
        if (!root || !frontier.Push(*start, root->index)) return Outcome::TooLarge;

        Puzzle::Cubes from, cubes;
        std::uint32_t index;
        for (std::optional<int> bound; (bound = frontier.Pop(index));) {
            // The stored count may have dropped since this entry was pushed. Queued after 5 moves
            // with bound 4, it sits in bucket 9; reached again after 3, it is also in bucket 7,
            // and the entry in 9 fails the test as 3 + 4 is not 9.
            const int played = store_.Moves(index);
            // Reached again in fewer moves since it was queued: that copy counts.
            if (played + store_.Bound(index) != *bound) continue;
            codec_.Unpack(store_.Position(index), played, from);
            for (const Direction direction : kDirections) {
                const auto move = static_cast<std::uint8_t>(direction);
                // Everything has slid as far as it can that way already.
                if (move == store_.Move(index)) continue;
                // Play changes the cubes in place, so each direction starts from a fresh copy.
                cubes = from;
                if (!puzzle_.Play(cubes, direction) || puzzle_.IsLost(cubes)) continue;
                // The buckets below are spent and an unwon position needs at least one move, so
                // this win is no longer than what any queued position promises. It also keeps to
                // `maxMoves`, since nothing beyond that is queued.
                if (puzzle_.IsWon(cubes)) {
                    report_.moves = MovesTo(index) + LetterOf(direction);
                    return Outcome::Solved;
                }
                const std::optional<int> needed = BoundOf(cubes);
                // With a limit of 7, a position reached in 4 moves that needs 4 more is dropped
                // here.
                if (!needed || played + 1 + *needed > limits_.maxMoves) continue;
                // Play has already lowered the countdowns, so the count must include this swipe
                // for the deadlines to come out unchanged.
                codec_.Pack(puzzle_, cubes, played + 1, packed_.data());
                const auto added =
                    store_.Add(packed_.data(), played + 1, static_cast<std::uint16_t>(*needed), index, move);
                if (!added || store_.count() > limits_.maxPositions) return Outcome::TooLarge;
                // A position that was not improved is already queued or expanded with as few
                // moves, so queuing it again would only repeat work.
                if (added->improved && !frontier.Push(played + 1 + *needed, added->index))
                    return Outcome::TooLarge;
            }
        }
        return Outcome::Unsolvable;
    }

    // Walks the parents back to the root, which gives the last move first, hence the reversal. The
    // loop stops before the root's `kNoMove`, which has no letter.
    std::string MovesTo(std::uint32_t index) const {
        std::string moves;
        for (; store_.Parent(index) != PositionStore::kNone; index = store_.Parent(index)) {
            moves += LetterOf(static_cast<Direction>(store_.Move(index)));
        }
        return {moves.rbegin(), moves.rend()};
    }

    // The order of these members matters: `store_` and `packed_` are built from the size of
    // `codec_`, so it has to come before them.
    Puzzle puzzle_;
    MoveLowerBound bound_;
    PositionCodec codec_;
    SolveLimits limits_;
    PositionStore store_;
    std::vector<std::uint8_t> packed_;
    std::vector<const CubeState*> onBoard_;
    SolveReport report_;
};

}  // namespace

std::string SolveReport::Reason(const SolveLimits& limits) const {
    switch (outcome) {
        case Outcome::Solved:
            return "";
        case Outcome::TooLarge:
            // Find stops as soon as the count passes `maxPositions`, so a count still within it
            // means that memory ran out. The shift turns bytes into MiB: 67108864 becomes 64.
            return positions > limits.maxPositions
                       ? Concat("too large to prove in ", limits.maxPositions, " positions")
                       : Concat("too large to prove: its positions outgrew ", limits.memoryBytes >> 20,
                                " MiB after ", positions, " of them");
        case Outcome::Unsolvable:
            break;
    }
    // The move limit is named only when it is tighter than the default one.
    return limits.maxMoves < SolveLimits{}.maxMoves ? Concat("cannot be solved within ", limits.maxMoves,
                                                             limits.maxMoves == 1 ? " move" : " moves")
                                                    : "cannot be solved";
}

SolveReport Search(const LevelTemplate& board, const SolveLimits& limits) {
    // Without cubes the report keeps its default values; Solve turns such a board down before it
    // gets here.
    if (board.cubes.empty()) return {};
    return BestFirst(board, limits).Run(board);
}

Result<std::string> Solve(const LevelTemplate& board, const SolveLimits& limits) {
    if (board.cubes.empty()) return Failure{"has no cubes, so no move can win it"};
    const SolveReport report = Search(board, limits);
    if (report.outcome != SolveReport::Outcome::Solved) return Failure{report.Reason(limits)};
    return report.moves;
}

}  // namespace tools
