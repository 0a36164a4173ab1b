/*
 * Reads an authored board from JSON and refuses one that breaks the rules of the grid. The
 * properties come first, because the grid's size bounds every coordinate read after them. Cells
 * then fill a table of slots, which must end up without gaps or duplicates, and cubes claim the
 * free slots from that same table. Failures are recorded on the JSON node, and reading stops at
 * the first point where going on would rely on bad values.
 */
#include "game/rules/LevelTemplate.h"

#include "engine/assets/Resources.h"

namespace game {
namespace {

constexpr int kMaxGridSide = 64;
constexpr int kMaxMoves = 999;

void ReadColor(const JsonNode& node, CubeType& color) {
    node.ReadEnum(color, {"Cube1", "Cube2", "Cube3", "Cube4", "Cube5"});
}

// Bounds depend on the board's size, so the properties must have been read without failure before
// this is called.
void ReadCoordinates(const JsonNode& node, const LevelProperties& board, auto& placed) {
    node.ReadInRange("x", placed.x, 0, board.gridWidth - 1);
    node.ReadInRange("y", placed.y, 0, board.gridHeight - 1);
}

CellLayout ReadCell(const JsonNode& node, const LevelProperties& board) {
    node.AllowOnly({"x", "y", "type", "goal", "goal2", "isCorner", "isInvertedCorner", "cornerOrientation"});
    CellLayout cell;
    ReadCoordinates(node, board, cell);
    node["type"].ReadEnum(cell.type, {"Ground", "Wall", "Goal", "Empty"});
    node.ReadOptional("isCorner", cell.isCorner);
    node.ReadOptional("isInvertedCorner", cell.isInvertedCorner);

    const bool isGoal = cell.type == TileType::Goal;
    // A cell flagged both ways counts as a plain corner, so the two checks at the end apply to
    // purely inverted corners only.
    const bool judgesByAxis = cell.isInvertedCorner && !cell.isCorner;
    // A goal's colour is read whether or not the key is there; other cells read it only when the
    // file gives one.
    if (isGoal || node.Has("goal")) ReadColor(node["goal"], cell.goal);
    // The second colour follows the same pattern, but is needed only for a goal that is some kind
    // of corner. This must come after the corner flags are read.
    if ((isGoal && cell.IsAnyCorner()) || node.Has("goal2")) ReadColor(node["goal2"], cell.goal2);
    if (node.Has("cornerOrientation")) {
        node["cornerOrientation"].ReadEnum(cell.cornerOrientation, {"None", "NE", "SE", "SW", "NW"});
    }
    node["isInvertedCorner"].Require(!judgesByAxis || isGoal, "only a goal can be an inverted corner");
    node["cornerOrientation"].Require(!judgesByAxis || cell.cornerOrientation != CornerOrientation::None,
                                      "an inverted corner needs one of NE, SE, SW and NW");
    return cell;
}

CubeState ReadCube(const JsonNode& node, const LevelProperties& board) {
    node.AllowOnly({"x", "y", "type", "isIce", "isCountdown", "countdown"});
    CubeState cube;
    ReadCoordinates(node, board, cube);
    // The old position starts equal to the new one, so a freshly loaded cube does not look as if
    // it had just moved.
    cube.oldX = cube.x;
    cube.oldY = cube.y;
    ReadCubeLook(node, cube);
    return cube;
}

void ReadProperties(const JsonNode& node, LevelProperties& board) {
    node.ReadInRange("gridWidth", board.gridWidth, 1, kMaxGridSide);
    node.ReadInRange("gridHeight", board.gridHeight, 1, kMaxGridSide);
    node.ReadInRange("nbMoves3Star", board.nbMoves3Star, 1, kMaxMoves);
    node.ReadInRange("lvlDifficulty", board.lvlDifficulty, 0, 10);
    node["tutoDirection"].ReadEnum(board.tutoDirection, {"Right", "Left", "Up", "Down"});
    node.ReadInRange("speedAltMovement", board.speedAltMovement, 0.001f, 10);
    node.ReadInRange("amountOfStarCubes", board.amountOfStarCubes, 0);
    ReadColor(node["upWallGoal"], board.upWallGoal);
    ReadColor(node["leftWallGoal"], board.leftWallGoal);
    ReadColor(node["downWallGoal"], board.downWallGoal);
    ReadColor(node["rightWallGoal"], board.rightWallGoal);
}

std::string Describe(int x, int y) {
    return Concat("(", x, ", ", y, ")");
}

}  // namespace

void ReadCubeLook(const JsonNode& node, CubeState& cube) {
    ReadColor(node["type"], cube.type);
    node.ReadOptional("isIce", cube.isIce);
    node.ReadOptional("isCountdown", cube.isCountdown);
    // A countdown written without its flag is still read and range-checked, so a bad number is
    // reported either way.
    if (cube.isCountdown || node.Has("countdown"))
        node.ReadInRange("countdown", cube.countdown, 1, kMaxMoves);
}

void from_json(const JsonNode& node, LevelTemplate& board) {
    ReadProperties(node, board);
    // The size must be valid before it is used to allocate the slots and to bound the coordinates.
    if (node.failed()) return;

    enum class Slot { Missing, Blocked, Free, Taken };
    // One slot per coordinate, indexed [x][y] like the board. Ground cells become Free, other
    // types Blocked, and a slot still Missing after the cells are read is a gap.
    std::vector slots(board.gridWidth, std::vector(board.gridHeight, Slot::Missing));
    for (const JsonNode& item : node["cells"].Items()) {
        const CellLayout& cell = board.cells.emplace_back(ReadCell(item, board));
        // Checked before the slot lookup, since failed coordinates could index outside the table.
        if (node.failed()) return;
        Slot& slot = slots[cell.x][cell.y];
        if (slot != Slot::Missing) return item.Fail("a second cell at " + Describe(cell.x, cell.y));
        slot = cell.type == TileType::Ground ? Slot::Free : Slot::Blocked;
    }
    // Runs only after all the cells are in. As duplicates were refused above, passing it means
    // that each coordinate has exactly one cell.
    for (int x = 0; x < board.gridWidth; ++x) {
        for (int y = 0; y < board.gridHeight; ++y) {
            if (slots[x][y] == Slot::Missing) return node["cells"].Fail("no cell at " + Describe(x, y));
        }
    }
    for (const JsonNode& item : node["cubes"].Items()) {
        const CubeState& cube = board.cubes.emplace_back(ReadCube(item, board));
        if (node.failed()) return;
        // Marks the slot and fetches its earlier state in one step, so a later cube on the same
        // cell finds it Taken.
        const Slot slot = std::exchange(slots[cube.x][cube.y], Slot::Taken);
        if (slot == Slot::Taken) return item.Fail("a second cube at " + Describe(cube.x, cube.y));
        if (slot == Slot::Blocked)
            return item.Fail("stands at " + Describe(cube.x, cube.y) + ", which is not ground");
    }
}

LevelTemplatePtr LevelTemplate::Load(const std::string& name) {
    // Held as non-const here only so that the name can be filled in from the argument; callers get
    // a pointer to const.
    const std::shared_ptr<LevelTemplate> board = Resources::Load<LevelTemplate>(AssetPath(name));
    if (board) board->name = name;
    return board;
}

}  // namespace game
