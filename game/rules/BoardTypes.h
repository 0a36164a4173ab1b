#pragma once

namespace game {

enum class Direction { Right, Down, Left, Up };
enum class TileType { Ground, Wall, Goal, Empty };
/// The colour of a cube or a goal. The fifth keeps its skin's own look.
enum class CubeType { Cube1, Cube2, Cube3, Cube4, Cube5 };
/// For an inverted corner, the two sides that cubes reach it from.
enum class CornerOrientation { None, NE, SE, SW, NW };
/// The arrow that hints at a board's first swipe. Not in the order of `Direction`.
enum class DirectionTuto { Right, Left, Up, Down };

inline constexpr Direction kDirections[] = {Direction::Right, Direction::Down, Direction::Left,
                                            Direction::Up};
inline constexpr int kBoardColorCount = 4;

/// A cell of the grid, or a step between cells: x runs to the right and y away from the player.
struct Coord {
    int x = 0;
    int y = 0;

    bool operator==(const Coord&) const = default;
    Coord operator+(Coord step) const { return {x + step.x, y + step.y}; }
    Coord operator-(Coord step) const { return {x - step.x, y - step.y}; }
};

constexpr Coord StepOf(Direction direction) {
    constexpr Coord kSteps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    return kSteps[static_cast<int>(direction)];
}

}  // namespace game
