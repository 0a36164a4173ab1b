/*
 * Makes puzzle boards from a recipe and writes them as JSON text. For each slot of a batch a maker
 * lays out a random board, nudges it until its shortest solution is long enough, and then turns it
 * away unless its ice, countdowns, resistance to swipe cycles and casual win rate suit the recipe.
 * Slots are filled on several threads, but seeds depend only on recipe, slot and attempt. Alike
 * boards are then replaced in slot order, and the batch is sorted by solution length and named.
 */
#include "tools/levels/BoardGenerator.h"

#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/rules/MoveBudget.h"
#include "tools/levels/BoardSimilarity.h"
#include "tools/levels/CasualPlayer.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Solver.h"
#include "tools/levels/SwipeCycle.h"

namespace tools {
namespace {

using namespace game;

/// Its own stream per board, so that a board does not depend on how many threads made the others.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    /// 0 to n - 1; the modulo keeps the draws the same on every standard library.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: a range of 2 to 4 gives 2 + Below(3). A range of a single value
    // takes no draw from the engine, so widening it shifts every later draw of that board.
    int In(CountRange range) { return range.least + Below(range.most - range.least + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::mt19937_64 engine_;
};

/// Enough for the rate to move by a few hundredths between boards, and cheap beside a proof.
constexpr int kWinRateTries = 200;

// Side 1 is the cube type with value 0. Callers test the character with IsColour first, since any
// other character would give a value outside the four colours.
CubeType ColourOf(char digit) {
    return static_cast<CubeType>(digit - '1');
}

bool IsColour(char side) {
    return side >= '1' && side <= '4';
}

// One attempt at one board from one seed. The candidate lives in board_, which Make replaces as it
// climbs and AddCountdowns changes further; the helpers that measure the board read it from there,
// so they must run after the step whose result they judge. A failed attempt may leave it half
// changed, so a new maker is built for each seed.
class BoardMaker {
public:
    BoardMaker(const BoardRecipe& recipe, std::uint64_t seed) : recipe_(recipe), dice_(seed) {
        for (const char side : recipe.sides) {
            // Each colour is kept once, however many sides share it, so sides 1121 draw the two
            // colours evenly. Cubes take their colours from this list, so each colour in play has
            // a side of the rim to go to.
            if (IsColour(side) && std::ranges::count(colours_, ColourOf(side)) == 0)
                colours_.push_back(ColourOf(side));
        }
    }

    /// A board within the recipe's range of moves, or nothing when this seed does not lead to one.
    std::optional<GeneratedBoard> Make() {
        board_ = Layout();
        std::optional<std::string> solution = Solution(board_);
        // A climb by random steps that ends as soon as the solution reaches the least length asked
        // for, or when the steps run out.
        for (int step = 0; step < recipe_.climbSteps && !Deep(solution); ++step) {
            LevelTemplate nudged = board_;
            Nudge(nudged);
            std::optional<std::string> deeper = Solution(nudged);
            if (!deeper || std::ssize(*deeper) > recipe_.moves.most) continue;
            // A solution of equal length is accepted, which lets the climb drift across boards
            // that are no better yet. From 4 moves, a nudge to 4 or 5 is kept and one to 3 is
            // dropped; while there is no solution at all, any within the upper limit will do.
            if (solution && deeper->size() < solution->size()) continue;
            board_ = std::move(nudged);
            solution = std::move(deeper);
        }
        // Still needed after the loop: the steps may have run out, or the first layout may already
        // have been longer than the upper limit, in which case the loop never ran.
        if (!Deep(solution) || std::ssize(*solution) > recipe_.moves.most) return std::nullopt;
        if (!IceMatters(*solution)) return std::nullopt;
        // This rewrites both the board and the solution, so the budget, the cycle test and the win
        // rate below must follow it.
        if (!AddCountdowns(*solution)) return std::nullopt;
        // Any number of moves returned means that a repeated cycle of swipes clears the board
        // within its budget, which is enough to refuse it.
        if (recipe_.refuseCycles && CycleMoves(board_, Budget(*solution))) return std::nullopt;
        const double winRate = WinRate(*solution);
        if (winRate < recipe_.winRate.least || winRate > recipe_.winRate.most) return std::nullopt;
        // The name stays empty here because it depends on the place in the sorted batch, which is
        // known only once all slots are filled.
        return GeneratedBoard{"", board_, *solution, winRate};
    }

private:
    bool Deep(const std::optional<std::string>& solution) const {
        return solution && std::ssize(*solution) >= recipe_.moves.least;
    }

    // Any error from the solver, whatever its reason, counts as having no solution.
    static std::optional<std::string> Solution(const LevelTemplate& board) {
        Result<std::string> moves = Solve(board);
        if (!moves) return std::nullopt;
        return std::move(*moves);
    }

    // Relies on the cells being stored row by row from y = 0, as Layout adds them: at width 6,
    // cell (2, 3) is at index 20.
    CellLayout& CellAt(LevelTemplate& board, int x, int y) const {
        return board.cells[static_cast<std::size_t>(y * recipe_.width + x)];
    }

    CubeType AnyColour() { return colours_[static_cast<std::size_t>(dice_.Below(std::ssize(colours_)))]; }

    /// A rim of coloured goals around open ground.
    LevelTemplate Layout() {
        LevelTemplate board;
        board.gridWidth = recipe_.width;
        board.gridHeight = recipe_.height;
        const int right = recipe_.width - 1;
        const int top = recipe_.height - 1;
        // Up, left, down, right, as the recipe names them.
        const auto side = [&](int index) { return recipe_.sides[static_cast<std::size_t>(index)]; };
        for (int y = 0; y <= top; ++y) {
            for (int x = 0; x <= right; ++x) {
                CellLayout cell{.x = x, .y = y};
                const bool rimX = x == 0 || x == right;
                const bool rimY = y == 0 || y == top;
                if (rimX && rimY) {
                    cell.type = TileType::Wall;
                } else if (rimX || rimY) {
                    // The y axis points up, so the top row takes the first side of the recipe. The
                    // four corners became walls above, so a cell that gets here lies on just one
                    // side.
                    const char colour = side(y == top ? 0 : x == 0 ? 1 : y == 0 ? 2 : 3);
                    cell.type = IsColour(colour) ? TileType::Goal : TileType::Wall;
                    cell.goal = IsColour(colour) ? ColourOf(colour) : CubeType::Cube1;
                }
                board.cells.push_back(cell);
            }
        }
        // A side without a colour still needs some value in these fields, so each falls back to a
        // different cube type.
        board.upWallGoal = IsColour(side(0)) ? ColourOf(side(0)) : CubeType::Cube1;
        board.leftWallGoal = IsColour(side(1)) ? ColourOf(side(1)) : CubeType::Cube2;
        board.downWallGoal = IsColour(side(2)) ? ColourOf(side(2)) : CubeType::Cube3;
        board.rightWallGoal = IsColour(side(3)) ? ColourOf(side(3)) : CubeType::Cube4;

        // Blocks go down before cubes, because each piece takes a cell that is still free ground.
        // When none is found the piece is left out, so a crowded board can hold fewer than were
        // drawn.
        for (int n = dice_.In(recipe_.walls); n > 0; --n) Place(board, TileType::Wall);
        for (int n = dice_.In(recipe_.holes); n > 0; --n) Place(board, TileType::Empty);
        for (int n = dice_.In(recipe_.corners); n > 0; --n) {
            if (CellLayout* cell = Place(board, TileType::Goal)) {
                cell->isCorner = true;
                cell->goal = AnyColour();
                cell->goal2 = AnyColour();
            }
        }
        for (int n = dice_.In(recipe_.invertedCorners); n > 0; --n) {
            if (CellLayout* cell = Place(board, TileType::Goal)) {
                cell->isInvertedCorner = true;
                // The 1 skips the value that stands for no orientation, leaving the four real
                // ones.
                cell->cornerOrientation = static_cast<CornerOrientation>(1 + dice_.Below(4));
                cell->goal = AnyColour();
                cell->goal2 = AnyColour();
            }
        }
        for (int n = dice_.In(recipe_.cubes); n > 0; --n) {
            if (const std::optional<Coord> free = FreeGround(board)) {
                board.cubes.push_back({.type = AnyColour(), .x = free->x, .y = free->y});
            }
        }
        // Capped at the cubes actually placed, which may be fewer than drawn. Taking the first
        // ones is still random, since their cells and colours were drawn at random.
        const int iced = std::min<int>(dice_.In(recipe_.iceCubes), std::ssize(board.cubes));
        for (int n = 0; n < iced; ++n) board.cubes[static_cast<std::size_t>(n)].isIce = true;
        return board;
    }

    std::optional<Coord> FreeGround(const LevelTemplate& board) {
        // Random tries rather than a scan, so a nearly full board may yield nothing even though a
        // free cell remains; callers must cope with that. Only inner cells are drawn: at width 4,
        // x is 1 or 2.
        for (int tries = 0; tries < 200; ++tries) {
            const int x = 1 + dice_.Below(recipe_.width - 2);
            const int y = 1 + dice_.Below(recipe_.height - 2);
            const CellLayout& cell = board.cells[static_cast<std::size_t>(y * recipe_.width + x)];
            const bool taken =
                std::ranges::any_of(board.cubes, [&](const CubeState& c) { return c.x == x && c.y == y; });
            if (cell.type == TileType::Ground && !taken) return Coord{x, y};
        }
        return std::nullopt;
    }

    // The pointer leads into the board's own cells, so it holds only while no cell is added;
    // Layout has added them all before its first call.
    CellLayout* Place(LevelTemplate& board, TileType type) {
        const std::optional<Coord> free = FreeGround(board);
        if (!free) return nullptr;
        CellLayout& cell = CellAt(board, free->x, free->y);
        cell.type = type;
        return &cell;
    }

    /// One small change: a cube moves or changes colour, or a wall or hole moves.
    void Nudge(LevelTemplate& board) {
        // Of ten values, 0 to 4 move a cube, 5 and 6 recolour one, and 7 to 9 move a block. A
        // recolouring may draw the colour the cube already has and change nothing.
        const int kind = dice_.Below(10);
        if (board.cubes.empty()) return;
        CubeState& cube = board.cubes[static_cast<std::size_t>(dice_.Below(std::ssize(board.cubes)))];
        if (kind < 5) {
            if (const std::optional<Coord> free = FreeGround(board)) cube.x = free->x, cube.y = free->y;
        } else if (kind < 7) {
            cube.type = AnyColour();
        } else {
            std::vector<CellLayout*> blocks;
            for (CellLayout& cell : board.cells) {
                const bool inside =
                    cell.x > 0 && cell.y > 0 && cell.x < recipe_.width - 1 && cell.y < recipe_.height - 1;
                // Anything inside the rim that is not ground counts, so corner goals move as well
                // as walls and holes.
                if (inside && cell.type != TileType::Ground) blocks.push_back(&cell);
            }
            if (blocks.empty()) return;
            CellLayout& from = *blocks[static_cast<std::size_t>(dice_.Below(std::ssize(blocks)))];
            const std::optional<Coord> free = FreeGround(board);
            if (!free) return;
            CellLayout& to = CellAt(board, free->x, free->y);
            const Coord where = {to.x, to.y};
            // The copy carries the goals and corner settings along but also the old coordinates,
            // so these are put back on the next line. The cell left behind is then reset to plain
            // ground.
            to = from;
            to.x = where.x, to.y = where.y;
            from = CellLayout{.x = from.x, .y = from.y};
        }
    }

    /// The one the board will ship with.
    int Budget(const std::string& solution) const {
        return game::ScaledMoves(ThreeStarMovesFor(static_cast<int>(solution.size())),
                                 recipe_.budgetMultiplier);
    }

    /// The player's own seed keeps it the same on every run.
    double WinRate(const std::string& solution) const {
        return CasualWinRate(board_, Budget(solution), {.tries = kWinRateTries});
    }

    /// Without their ice the board must be quicker, or the ice asks nothing of the player.
    bool IceMatters(const std::string& solution) const {
        if (std::ranges::none_of(board_.cubes, &CubeState::isIce)) return true;
        LevelTemplate melted = board_;
        for (CubeState& cube : melted.cubes) cube.isIce = false;
        // A melted board with no solution is refused like one that takes as long: 9 moves with ice
        // and 7 without passes, 9 and 9 does not.
        const std::optional<std::string> easier = Solution(melted);
        return easier && easier->size() < solution.size();
    }

    /// The move on which each cube is collected when the solution is played.
    std::vector<int> CollectionMoves(const std::string& solution) const {
        Puzzle puzzle(board_);
        Puzzle::Cubes cubes = board_.cubes;
        // Zero means not collected, which is why the moves are counted from 1.
        std::vector<int> moves(cubes.size(), 0);
        for (int played = 1; const char letter : solution) {
            puzzle.Play(cubes, *DirectionOf(letter));
            for (std::size_t i = 0; i < cubes.size(); ++i) {
                if (moves[i] == 0 && puzzle.IsCollected(cubes[i])) moves[i] = played;
            }
            ++played;
        }
        return moves;
    }

    /// Each countdown is short enough to break the solution found so far and to cost moves, so the player
    /// must change the order; the loosest such countdown is kept.
    bool AddCountdowns(std::string& solution) {
        // Each round starts from the board and solution the last one left, so a second countdown
        // must lengthen the solution again.
        for (int n = dice_.In(recipe_.countdownCubes); n > 0; --n) {
            const std::vector<int> collected = CollectionMoves(solution);
            std::vector<std::size_t> candidates;
            for (std::size_t i = 0; i < board_.cubes.size(); ++i) {
                // The first countdown tried is one less than the move of collection and must be at
                // least 1, so cubes collected on the first move, or not at all, are out.
                if (!board_.cubes[i].isCountdown && !board_.cubes[i].isIce && collected[i] > 1)
                    candidates.push_back(i);
            }
            // The latest collected first: they make the largest change to the order.
            std::ranges::sort(candidates, std::greater{}, [&](std::size_t i) { return collected[i]; });
            bool added = false;
            for (const std::size_t i : candidates) {
                // From loose to tight: a cube collected on move 5 is tried with 4, 3, 2 and 1, and
                // the first that lengthens the solution is kept.
                for (int countdown = collected[i] - 1; countdown >= 1 && !added; --countdown) {
                    LevelTemplate timed = board_;
                    timed.cubes[i].isCountdown = true;
                    timed.cubes[i].countdown = countdown;
                    const std::optional<std::string> changed = Solution(timed);
                    // With no solution, or one beyond the recipe's limit, this cube is given up
                    // and the next candidate is tried.
                    if (!changed || std::ssize(*changed) > recipe_.moves.most) break;
                    // A countdown that the same number of moves can keep asks nothing new of the player.
                    if (changed->size() <= solution.size()) continue;
                    board_ = std::move(timed);
                    solution = *changed;
                    added = true;
                }
                if (added) break;
            }
            // One countdown that finds no place fails the whole board, rather than giving one with
            // fewer than were drawn.
            if (!added) return false;
        }
        return true;
    }

    // Held by reference, so the recipe must outlive the maker.
    const BoardRecipe& recipe_;
    Dice dice_;
    std::vector<CubeType> colours_;
    LevelTemplate board_;
};

DirectionTuto HintFor(char firstMove) {
    switch (firstMove) {
        case 'L':
            return DirectionTuto::Left;
        case 'U':
            return DirectionTuto::Up;
        case 'D':
            return DirectionTuto::Down;
        default:
            return DirectionTuto::Right;
    }
}

std::string NameOf(const BoardRecipe& recipe, int index, const LevelTemplate& board) {
    std::string number = std::to_string(recipe.first + index);
    // Pads with zeros but never cuts: with 3 digits, 9 becomes 009 and 1234 stays as it is.
    if (std::ssize(number) < recipe.digits) number.insert(0, recipe.digits - number.size(), '0');
    std::string name = recipe.prefix + number;
    if (std::ranges::any_of(board.cubes, &CubeState::isIce)) name += "_ICE";
    if (std::ranges::any_of(board.cubes, &CubeState::isCountdown)) name += "_CD";
    return name;
}

// Slots lie 7919 seeds apart and a slot uses at most 400 attempts, so two slots of one recipe do
// not share a seed. Changing these numbers changes the boards of every recipe.
std::uint64_t SeedFor(const BoardRecipe& recipe, int slot, int attempt) {
    return recipe.seed * 1'000'003 + static_cast<std::uint64_t>(slot) * 7'919 +
           static_cast<std::uint64_t>(attempt);
}

/// Seeds tried for one board before its batch is left short; a narrow range of win rates turns many away.
constexpr int kAttempts = 400;

// The attempt is left at the seed that succeeded, so a caller wanting another board must add one
// first; otherwise it gets the same board again.
std::optional<GeneratedBoard> MakeAt(const BoardRecipe& recipe, int slot, int& attempt) {
    for (; attempt < kAttempts; ++attempt) {
        if (std::optional<GeneratedBoard> made = BoardMaker(recipe, SeedFor(recipe, slot, attempt)).Make())
            return made;
    }
    return std::nullopt;
}

const char* Name(TileType type) {
    // Indexed by the value of the type, so the order must follow the enumeration.
    static constexpr const char* kNames[] = {"Ground", "Wall", "Goal", "Empty"};
    return kNames[static_cast<int>(type)];
}

std::string Name(CubeType type) {
    return Concat("Cube", static_cast<int>(type) + 1);
}

}  // namespace

void from_json(const nlohmann::json& node, CountRange& range) {
    range.least = node.at(0).get<int>();
    range.most = node.at(1).get<int>();
}

void from_json(const nlohmann::json& node, RateRange& range) {
    range.least = node.at(0).get<double>();
    range.most = node.at(1).get<double>();
}

void from_json(const nlohmann::json& node, BoardRecipe& recipe) {
    // A key missing from the recipe leaves the field at its default.
    const auto read = [&](const char* key, auto& field) {
        if (node.contains(key)) node.at(key).get_to(field);
    };
    read("prefix", recipe.prefix), read("first", recipe.first), read("digits", recipe.digits);
    read("count", recipe.count), read("seed", recipe.seed);
    read("width", recipe.width), read("height", recipe.height), read("sides", recipe.sides);
    read("cubes", recipe.cubes), read("walls", recipe.walls), read("holes", recipe.holes);
    read("corners", recipe.corners), read("invertedCorners", recipe.invertedCorners);
    read("iceCubes", recipe.iceCubes), read("countdownCubes", recipe.countdownCubes);
    read("moves", recipe.moves), read("climbSteps", recipe.climbSteps);
    read("winRate", recipe.winRate), read("budgetMultiplier", recipe.budgetMultiplier);
    read("refuseCycles", recipe.refuseCycles);
    // Later code relies on these limits: Layout indexes four sides, AnyColour needs a colour to
    // pick, and FreeGround draws from the width and height less 2.
    if (recipe.sides.size() != 4 || recipe.width < 4 || recipe.height < 4 || recipe.count < 0 ||
        std::ranges::none_of(recipe.sides, IsColour))
        throw std::invalid_argument(Concat("recipe ", recipe.prefix, recipe.first,
                                           ": needs four sides with a colour among them and at least 4 x 4"));
    if (recipe.winRate.least < 0 || recipe.winRate.most > 1 || recipe.winRate.least > recipe.winRate.most ||
        recipe.budgetMultiplier <= 0)
        throw std::invalid_argument(
            Concat("recipe ", recipe.prefix, recipe.first,
                   ": winRate must be a range within 0 to 1, budgetMultiplier above 0"));
}

// The set of keys belongs to the caller and grows with each board kept, so batches that share it
// do not repeat each other's boards. The result may be shorter than the recipe's count.
std::vector<GeneratedBoard> GenerateBoards(const BoardRecipe& recipe, std::set<std::string>& takenKeys) {
    std::vector<std::optional<GeneratedBoard>> made(static_cast<std::size_t>(recipe.count));
    std::vector<int> attempts(made.size(), 0);
    {
        // The library may report 0 when it cannot tell the number of threads, and at least one
        // worker is needed.
        const int threads = std::max(1u, std::thread::hardware_concurrency());
        std::atomic<int> next = 0;
        // The workers join when this block ends, so every slot is finished before the results are
        // read below. Declared after the counter, they are also gone before it is destroyed.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                // The atomic counter hands each slot to one worker, and both vectors already have
                // their full size, so no two threads write to the same element and nothing is
                // reallocated.
                for (int slot; (slot = next++) < recipe.count;) {
                    made[static_cast<std::size_t>(slot)] =
                        MakeAt(recipe, slot, attempts[static_cast<std::size_t>(slot)]);
                }
            });
        }
    }
    // In slot order, so that which of two alike boards is kept never depends on the threads.
    std::vector<GeneratedBoard> boards;
    for (std::size_t slot = 0; slot < made.size(); ++slot) {
        // A board whose key is already taken is replaced from the next seed of its slot, and the
        // replacement is tested in turn. A slot that runs out of attempts is left out.
        while (made[slot] && !takenKeys.insert(SimilarityKey(made[slot]->board)).second) {
            ++attempts[slot];
            made[slot] = MakeAt(recipe, static_cast<int>(slot), attempts[slot]);
        }
        if (made[slot]) boards.push_back(std::move(*made[slot]));
    }
    // Stable, so boards with solutions of equal length stay in slot order and get the same names
    // on each run.
    std::ranges::stable_sort(boards, {}, [](const GeneratedBoard& b) { return b.solution.size(); });
    for (int index = 0; GeneratedBoard & generated : boards) {
        const int fewest = static_cast<int>(generated.solution.size());
        generated.board.nbMoves3Star = ThreeStarMovesFor(fewest);
        // Half the fewest moves, held to 0 to 10: 13 moves give 6, and 24 give 10.
        generated.board.lvlDifficulty = std::clamp(fewest / 2, 0, 10);
        generated.board.tutoDirection = HintFor(generated.solution.front());
        // Named only after sorting, so the numbers rise with the length of the solution.
        generated.name = NameOf(recipe, index++, generated.board);
        generated.board.name = generated.name;
    }
    return boards;
}

std::string BoardFileText(const LevelTemplate& board) {
    // The entries must stand in the order of the direction enumeration, whose value is the index.
    static constexpr const char* kHints[] = {"Right", "Left", "Up", "Down"};
    std::string text =
        Concat("{\n  \"gridWidth\": ", board.gridWidth, ",\n  \"gridHeight\": ", board.gridHeight,
               ",\n  \"nbMoves3Star\": ", board.nbMoves3Star, ",\n  \"lvlDifficulty\": ", board.lvlDifficulty,
               ",\n  \"tutoDirection\": \"", kHints[static_cast<int>(board.tutoDirection)],
               "\",\n  \"speedAltMovement\": 0.1,\n  \"amountOfStarCubes\": 0,\n");
    text += Concat("  \"upWallGoal\": \"", Name(board.upWallGoal), "\",\n  \"leftWallGoal\": \"",
                   Name(board.leftWallGoal), "\",\n  \"downWallGoal\": \"", Name(board.downWallGoal),
                   "\",\n  \"rightWallGoal\": \"", Name(board.rightWallGoal), "\",\n  \"cells\": [\n");
    static constexpr const char* kCorners[] = {"None", "NE", "SE", "SW", "NW"};
    // Top row first, as the board is seen.
    for (int y = board.gridHeight - 1, written = 0; y >= 0; --y) {
        for (const CellLayout& cell : board.cells) {
            // Each row picks out its own cells, so the file runs from the top down however the
            // cells are stored.
            if (cell.y != y) continue;
            text +=
                Concat("    {\"x\": ", cell.x, ", \"y\": ", cell.y, ", \"type\": \"", Name(cell.type), "\"");
            if (cell.type == TileType::Goal) text += Concat(", \"goal\": \"", Name(cell.goal), "\"");
            if (cell.IsAnyCorner()) text += Concat(", \"goal2\": \"", Name(cell.goal2), "\"");
            if (cell.isCorner) text += ", \"isCorner\": true";
            if (cell.isInvertedCorner)
                text += Concat(", \"isInvertedCorner\": true, \"cornerOrientation\": \"",
                               kCorners[static_cast<int>(cell.cornerOrientation)], "\"");
            // The count runs over the whole grid, not one row, so on a 4 x 4 board only the 16th
            // cell goes without a comma, as JSON requires.
            text += ++written < std::ssize(board.cells) ? "},\n" : "}\n";
        }
    }
    text += "  ],\n  \"cubes\": [\n";
    for (std::size_t i = 0; i < board.cubes.size(); ++i) {
        const CubeState& cube = board.cubes[i];
        text += Concat("    {\"x\": ", cube.x, ", \"y\": ", cube.y, ", \"type\": \"", Name(cube.type), "\"");
        if (cube.isIce) text += ", \"isIce\": true";
        if (cube.isCountdown) text += Concat(", \"isCountdown\": true, \"countdown\": ", cube.countdown);
        text += i + 1 < board.cubes.size() ? "},\n" : "}\n";
    }
    return text + "  ]\n}\n";
}

}  // namespace tools
