/*
 * Turns a board drawn in characters into the level JSON the game reads, and on request parses that
 * JSON into a template. Going through the text means a drawn board passes the same parser and
 * checks as a level given as JSON.
 */
#include "tests/support/BoardArt.h"

#include <nlohmann/json.hpp>

namespace test {

std::string BoardArt::ToJson() const {
    using Json = nlohmann::json;
    // The width comes from the first row, so there must be at least one row, and the others should
    // be as long. `cubes` starts as an array so that a board without any still has the list.
    Json board = {{"gridWidth", rows[0].size()},
                  {"gridHeight", rows.size()},
                  {"nbMoves3Star", nbMoves3Star},
                  {"lvlDifficulty", lvlDifficulty},
                  {"tutoDirection", "Up"},
                  {"speedAltMovement", 0.1},
                  {"amountOfStarCubes", amountOfStarCubes},
                  {"cubes", Json::array()}};
    for (const char* wall : {"upWallGoal", "leftWallGoal", "downWallGoal", "rightWallGoal"}) board[wall] = 0;

    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t x = 0; x < rows[row].size(); ++x) {
            const char c = rows[row][x];
            // Rows are drawn from the top but y counts from the bottom: in a two-row board, row 0
            // gets y 1.
            const Json place = {{"x", x}, {"y", rows.size() - 1 - row}};
            const auto add = [&](const char* list, Json fields) {
                fields.update(place);
                board[list].push_back(fields);
            };
            if (c == 'X') {
                add("cells", {{"type", "Goal"}, {"goal", 0}, {"goal2", 1}, {"isCorner", true}});
            } else if (c >= 'A' && c <= 'D') {
                add("cells", {{"type", "Goal"}, {"goal", c - 'A'}});
            } else {
                // Cubes and countdowns have no cell letter of their own, so they fall through to
                // Ground here and get their cube below.
                add("cells", {{"type", c == '#' ? "Wall" : c == ' ' ? "Empty" : "Ground"}});
            }
            // Letters wrap after four: 'f' is 5 % 4 = type 1, the same as 'b', but in ice.
            if (c >= 'a' && c <= 'h') add("cubes", {{"type", (c - 'a') % 4}, {"isIce", c >= 'e'}});
            if (c >= '1' && c <= '9')
                add("cubes", {{"type", 0}, {"isCountdown", true}, {"countdown", c - '0'}});
        }
    }
    return board.dump();
}

game::LevelTemplate BoardArt::ToTemplate() const {
    engine::Result<game::LevelTemplate> board = engine::ParseJson<game::LevelTemplate>(ToJson());
    if (!board) throw std::invalid_argument(board.error());
    return *board;
}

}  // namespace test
