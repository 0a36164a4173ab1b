#pragma once

#include <optional>

#include "game/rules/LevelTemplate.h"
#include "game/rules/MoveRules.h"

namespace tools {

/// A board without a scene: the game's move rules applied at once, with nothing to animate.
class Puzzle {
public:
    /// Every cube of the board in authored order; one that was collected stays on its goal.
    using Cubes = std::vector<game::CubeState>;

    explicit Puzzle(const game::LevelTemplate& board);
    Puzzle(const Puzzle&) = delete;

    /// Plays one swipe and returns whether it counts as a move.
    bool Play(Cubes& cubes, game::Direction direction);

    bool IsCollected(const game::CubeState& cube) const {
        return grid_[cube.x][cube.y]->type == game::TileType::Goal;
    }
    bool IsWon(const Cubes& cubes) const;
    /// A countdown has run out, which only a video would put right.
    bool IsLost(const Cubes& cubes) const;

private:
    using Tile = game::Cell<game::CubeState*>;

    std::vector<Tile> tiles_;
    game::Grid<Tile*> grid_;
    std::vector<game::CubeState*> onBoard_;
};

/// Moves are written with the letters R, D, L and U.
char LetterOf(game::Direction direction);
std::optional<game::Direction> DirectionOf(char letter);

}  // namespace tools
