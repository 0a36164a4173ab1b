/*
 * Holds the swipe mode's decisions: how many cubes to refill, where, from which side and in which
 * colour, and when the mission is won. The functions keep no state and draw no random numbers
 * themselves; RollSide and PickCandidate take a roll from the caller, so the same input gives the
 * same answer.
 */
#include "game/rules/SwipeRules.h"

#include <cmath>

namespace game::swipe {
namespace {

/// Below 4, so that a roll of exactly 1 still names a side.
constexpr float kSideRollSpan = 3.99f;

}  // namespace

// An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Flooring first makes this
// hold below zero too, where -1.5 gives -2.
int RoundHalfToEven(float value) {
    const float below = std::floor(value);
    const float above = below + 1;
    const float rest = value - below;
    if (rest < 0.5f) return static_cast<int>(below);
    if (rest > 0.5f) return static_cast<int>(above);
    return static_cast<int>(std::fmod(below, 2.0f) == 0 ? below : above);
}

RefillPlan PlanRefill(int capacity, int cubesOnBoard, int width, int height, RefillShares shares) {
    const auto room = static_cast<float>(capacity);
    int amount = RoundHalfToEven(shares.percentageOfGridToRespawn / 100 * room);
    const int inner = InnerRoom(capacity, width, height);
    // Tested before the minimum, so a refill cut down to the inner room is not raised again.
    if (cubesOnBoard + amount > inner) return {inner - cubesOnBoard, RefillPlan::Limit::AtCapacity};

    const float minimum = shares.minPercentageOfGridFilled * room / 100;
    // With a capacity of 100, 10 cubes on the board, a 5 percent refill and a 30 percent minimum,
    // 15 falls short of 30, so 20 cubes come instead of 5.
    if (minimum > static_cast<float>(cubesOnBoard + amount))
        return {RoundHalfToEven(minimum) - cubesOnBoard, RefillPlan::Limit::RaisedToMinimum};
    return {amount, RefillPlan::Limit::None};
}

bool IsInEmptiedHalf(Coord cell, Direction swipe, int width, int height) {
    // The comparisons are strict, so the middle line belongs to neither half: at width 6, Right
    // takes the columns below 3 and Left those above 3.
    switch (swipe) {
        case Direction::Right:
            return cell.x < width / 2;
        case Direction::Down:
            return cell.y > height / 2;
        case Direction::Left:
            return cell.x > width / 2;
        case Direction::Up:
            return cell.y < height / 2;
    }
    return false;
}

std::optional<Side> RollSide(float roll) {
    // A roll of 0.5 gives 1 and a roll of 1 gives 3. Rounding down, not towards zero, turns a
    // slightly negative roll into -1, which is then refused.
    const int side = static_cast<int>(std::floor(roll * kSideRollSpan));
    if (side < 0 || side > static_cast<int>(Side::Bottom)) return std::nullopt;
    return static_cast<Side>(side);
}

CubeType ColorOf(Side side, const LevelProperties& walls) {
    switch (side) {
        case Side::Top:
            return walls.upWallGoal;
        case Side::Left:
            return walls.leftWallGoal;
        case Side::Right:
            return walls.rightWallGoal;
        case Side::Bottom:
            return walls.downWallGoal;
    }
    return walls.downWallGoal;
}

int PickCandidate(float roll, int count) {
    const int index = static_cast<int>(std::floor(roll * static_cast<float>(count)));
    // A roll of exactly 1 over 4 candidates gives 4 and is brought back to 3. A count of 0 also
    // gives 0, so the caller must check for an empty list before indexing.
    return std::clamp(index, 0, std::max(count - 1, 0));
}

int TemplateIndexOf(CubeType color) {
    const bool hasOwn = color == CubeType::Cube2 || color == CubeType::Cube3 || color == CubeType::Cube4;
    // The three colours use their enum value as the index; every other one shares template 0.
    return hasOwn ? static_cast<int>(color) : 0;
}

bool IsMissionWon(int cubesToSwipeGoal, int totalCubesSwiped, const ColorCounts& goals,
                  const ColorCounts& swiped) {
    // A cube goal other than 0 replaces the colour goals entirely.
    if (cubesToSwipeGoal != 0) return totalCubesSwiped >= cubesToSwipeGoal;
    return std::ranges::all_of(goals, [&](const auto& goal) {
        // A goal below 1 counts as met, and so does an empty list of goals.
        return goal.second < 1 || CountOf(swiped, goal.first) >= goal.second;
    });
}

}  // namespace game::swipe
