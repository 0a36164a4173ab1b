#include "tools/levels/BoardSimilarity.h"

#include <array>
#include <map>

namespace tools {
namespace {

using namespace game;

struct Square {
    const CellLayout* cell = nullptr;
    const CubeState* cube = nullptr;
};

/// Colours are named in the order the scan meets them, so a board and its recoloured twin read alike.
class ColourNames {
public:
    char Of(CubeType colour) {
        const auto [it, added] = names_.try_emplace(colour, static_cast<char>('a' + names_.size()));
        return it->second;
    }

private:
    std::map<CubeType, char> names_;
};

void Describe(const Square& square, ColourNames& colours, std::string& key) {
    const CellLayout& cell = *square.cell;
    key += static_cast<char>('0' + static_cast<int>(cell.type));
    if (cell.type == TileType::Goal) {
        key += colours.Of(cell.goal);
        // A corner's two colours are one set; which one the file names first does not change the play.
        if (cell.IsAnyCorner()) key += cell.isCorner ? '+' : '^', key += colours.Of(cell.goal2);
    }
    if (const CubeState* cube = square.cube) {
        key += '@';
        key += colours.Of(cube->type);
        if (cube->isIce) key += '*';
        if (cube->isCountdown) key += Concat('!', cube->countdown);
    }
    key += ';';
}

}  // namespace

std::string SimilarityKey(const LevelTemplate& board) {
    const int width = board.gridWidth;
    const int height = board.gridHeight;
    std::vector<Square> squares(static_cast<std::size_t>(width * height));
    const auto at = [&](int x, int y) -> Square& { return squares[static_cast<std::size_t>(y * width + x)]; };
    for (const CellLayout& cell : board.cells) at(cell.x, cell.y).cell = &cell;
    for (const CubeState& cube : board.cubes) at(cube.x, cube.y).cube = &cube;

    std::string best;
    // The eight ways to lay the board down again: four turns, each also mirrored.
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        const bool transposed = symmetry & 4;
        const int across = transposed ? height : width;
        const int along = transposed ? width : height;
        ColourNames colours;
        std::string key = Concat(across, 'x', along, ':');
        for (int row = 0; row < along; ++row) {
            for (int column = 0; column < across; ++column) {
                int x = transposed ? row : column;
                int y = transposed ? column : row;
                if (symmetry & 1) x = width - 1 - x;
                if (symmetry & 2) y = height - 1 - y;
                const Square& square = at(x, y);
                if (square.cell) Describe(square, colours, key);
            }
        }
        if (best.empty() || key < best) best = std::move(key);
    }
    return best;
}

}  // namespace tools
