#include "tools/levels/CasualPlayer.h"

#include <cmath>

#include "tools/levels/Dice.h"
#include "tools/levels/LowerBound.h"
#include "tools/levels/Puzzle.h"

namespace tools {
namespace {

using namespace game;

constexpr double kChanceOfAWhim = 0.2;
/// What one collected cube is worth, in moves nearer a goal.
constexpr double kCollectedWorth = 3;
/// A countdown run out ends the level: only a swipe with nothing better beside it is worth that.
constexpr double kRunOutCost = 12;
/// How loosely the player follows the weights: higher picks more evenly.
constexpr double kLooseness = 0.8;
/// A cube that no goal can take seems this far from one.
constexpr int kFarAway = 8;

class CasualPlayer {
public:
    explicit CasualPlayer(const LevelTemplate& board) : board_(board), puzzle_(board), bound_(board) {}

    /// The moves the board took, or nothing when it was lost or `movesLeft` ran out first.
    std::optional<int> Play(int movesLeft, Dice& dice) {
        Puzzle::Cubes cubes = board_.cubes;
        for (int moves = 1; moves <= movesLeft; ++moves) {
            const double before = Distance(cubes);
            const int onBoard = OnBoard(cubes);
            int count = 0;
            for (const Direction direction : kDirections) {
                Puzzle::Cubes& next = options_[count];
                next = cubes;
                if (!puzzle_.Play(next, direction)) continue;
                if (puzzle_.IsWon(next) && !puzzle_.IsLost(next)) return moves;
                weights_[count++] = std::exp((kCollectedWorth * (onBoard - OnBoard(next)) + before -
                                              Distance(next) - (puzzle_.IsLost(next) ? kRunOutCost : 0)) /
                                             kLooseness);
            }
            if (count == 0) return std::nullopt;
            std::swap(cubes, options_[Pick(count, dice)]);
            if (puzzle_.IsLost(cubes)) return std::nullopt;
        }
        return std::nullopt;
    }

private:
    int Pick(int count, Dice& dice) const {
        if (dice.Chance(kChanceOfAWhim)) return dice.Below(count);
        double total = 0;
        for (int i = 0; i < count; ++i) total += weights_[i];
        double roll = dice.Unit() * total;
        for (int i = 0; i < count - 1; ++i) {
            if ((roll -= weights_[i]) < 0) return i;
        }
        return count - 1;
    }

    int OnBoard(const Puzzle::Cubes& cubes) const {
        return static_cast<int>(std::ranges::count_if(
            cubes, [this](const CubeState& cube) { return !puzzle_.IsCollected(cube); }));
    }

    /// The moves each cube would need alone, summed: what a player judges by eye.
    double Distance(const Puzzle::Cubes& cubes) const {
        int sum = 0;
        for (const CubeState& cube : cubes) {
            if (!puzzle_.IsCollected(cube)) sum += std::min<int>(bound_.Of(cube), kFarAway);
        }
        return sum;
    }

    const LevelTemplate& board_;
    Puzzle puzzle_;
    MoveLowerBound bound_;
    Puzzle::Cubes options_[4];
    double weights_[4] = {};
};

}  // namespace

double CasualWinRate(const std::vector<const LevelTemplate*>& boards, int budget, const CasualPlay& play) {
    if (boards.empty() || play.tries < 1) return 0;
    std::vector<std::unique_ptr<CasualPlayer>> players;
    for (const LevelTemplate* board : boards) players.push_back(std::make_unique<CasualPlayer>(*board));
    int won = 0;
    for (int attempt = 0; attempt < play.tries; ++attempt) {
        // Each try has dice of its own, so that a try plays the same whatever was tried before it.
        Dice dice(play.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(attempt));
        int movesLeft = budget;
        bool cleared = true;
        for (const auto& player : players) {
            const std::optional<int> moves = player->Play(movesLeft, dice);
            if (!moves) {
                cleared = false;
                break;
            }
            movesLeft -= *moves;
        }
        won += cleared;
    }
    return static_cast<double>(won) / play.tries;
}

double CasualWinRate(const LevelTemplate& board, int budget, const CasualPlay& play) {
    return CasualWinRate(std::vector{&board}, budget, play);
}

}  // namespace tools
