#pragma once

#include "engine/assets/JsonNode.h"
#include "game/rules/Cell.h"
#include "game/rules/Prelude.h"

namespace game {

/// What an authored board says about itself, apart from its cells and cubes.
struct LevelProperties {
    int gridWidth = 0;
    int gridHeight = 0;
    int nbMoves3Star = 8;
    /// From 0 to 10.
    int lvlDifficulty = 0;
    DirectionTuto tutoDirection = DirectionTuto::Right;
    /// Seconds per cell of a slide.
    float speedAltMovement = 0.1f;
    int amountOfStarCubes = 0;
    // The colours of the four walls in the swipe mode.
    CubeType upWallGoal = CubeType::Cube1;
    CubeType leftWallGoal = CubeType::Cube1;
    CubeType downWallGoal = CubeType::Cube1;
    CubeType rightWallGoal = CubeType::Cube1;
};

struct LevelTemplate;
using LevelTemplatePtr = std::shared_ptr<const LevelTemplate>;

/// An authored board; docs/levels.md describes its file. One that loads has every cell of its rectangle
/// exactly once and every cube on a ground cell of its own.
struct LevelTemplate : LevelProperties {
    std::string name;
    std::vector<CellLayout> cells;
    std::vector<CubeState> cubes;

    static std::string AssetPath(const std::string& name) { return "Levels/" + name; }
    /// Null, with the reason logged, when the board is missing or broken.
    static LevelTemplatePtr Load(const std::string& name);
};

void from_json(const JsonNode& node, LevelTemplate& board);
/// A cube's colour, ice and countdown, wherever a cube is authored.
void ReadCubeLook(const JsonNode& node, CubeState& cube);

}  // namespace game
