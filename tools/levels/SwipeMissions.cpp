#include "tools/levels/SwipeMissions.h"

#include <set>
#include <span>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"

namespace tools {
namespace {

using namespace game;
namespace fs = std::filesystem;

// How the player weighs a swipe: what it brings the mission now and what the best swipes after it would,
// each step ahead counting less. Any cube absorbed counts too, for the room it leaves, the more so on a
// crowded board, and so does a board that a swipe can still move.
constexpr int kLookAhead = 3;
constexpr double kLaterWeight = 0.6;
constexpr double kRoomWeight = 0.2;
constexpr double kCrowdedRoomWeight = 3;
constexpr double kCrowdedFill = 0.5;
constexpr double kMobilityWeight = 0.05;

/// The game's move rules on the mission's cells, with nothing left on them between swipes.
class Board {
public:
    explicit Board(const SwipeTemplate& mission)
        : grid_(mission.gridWidth, std::vector<Tile*>(mission.gridHeight)) {
        tiles_.reserve(mission.cells.size());
        for (const CellLayout& cell : mission.cells) tiles_.push_back({cell});
        for (Tile& tile : tiles_) grid_[tile.x][tile.y] = &tile;
    }
    Board(const Board&) = delete;

    const Grid<Cell<CubeState*>*>& grid() const { return grid_; }

    /// Plays one swipe on `cubes`, as the swipe board does, and takes the absorbed cubes off into
    /// `absorbed`. False when no cube moved.
    bool Play(std::vector<CubeState>& cubes, Direction direction, std::vector<CubeType>& absorbed) {
        std::vector<CubeState*> onBoard;
        for (CubeState& cube : cubes) grid_[cube.x][cube.y]->currentCube = onBoard.emplace_back(&cube);
        const bool moved = ResolveMove(grid_, onBoard, direction);
        for (Tile& tile : tiles_) tile.currentCube = tile.ghostCube = nullptr;
        if (!moved) return false;

        // The swipe board ends every cube's slide, so an iced cube that stood against a wall cracks too.
        for (const CubeState* cube : onBoard) {
            if (!CracksAgainstWall(grid_, *cube, direction)) continue;
            for (CubeState* link : IceChain(onBoard, cube->coord(), direction)) link->isIce = false;
        }
        std::erase_if(cubes, [&](const CubeState& cube) {
            const bool isAbsorbed = grid_[cube.x][cube.y]->type == TileType::Goal;
            if (isAbsorbed) absorbed.push_back(cube.type);
            return isAbsorbed;
        });
        return true;
    }

private:
    using Tile = Cell<CubeState*>;
    std::vector<Tile> tiles_;
    Grid<Tile*> grid_;
};

int NeededOf(const SwipeTemplate& mission, CubeType color) {
    const auto index = static_cast<std::size_t>(color);
    return index < mission.cubeNeeded.size() ? mission.cubeNeeded[index] : 0;
}

/// Counts the absorbed cubes as the swipe board does.
void Count(const SwipeTemplate& mission, const std::vector<CubeType>& absorbed, SwipePosition& position) {
    for (const CubeType color : absorbed) {
        ++position.totalCubesSwiped;
        if (mission.cubesToSwipeGoal == 0 && NeededOf(mission, color) > 0) ++position.cubesSwiped[color];
    }
}

/// How far the absorbed cubes bring the mission.
int Gain(const SwipeTemplate& mission, const SwipePosition& before, const std::vector<CubeType>& absorbed) {
    if (mission.cubesToSwipeGoal > 0) {
        return std::min<int>(absorbed.size(),
                             std::max(mission.cubesToSwipeGoal - before.totalCubesSwiped, 0));
    }
    int gain = 0;
    for (int color = 0; color < kBoardColorCount; ++color) {
        const auto type = static_cast<CubeType>(color);
        const int wanted = mission.cubeNeeded[color] - swipe::CountOf(before.cubesSwiped, type);
        gain += std::min<int>(std::ranges::count(absorbed, type), std::max(wanted, 0));
    }
    return gain;
}

bool IsWon(const SwipeTemplate& mission, const SwipePosition& position) {
    swipe::ColorCounts goals;
    for (int color = 0; color < kBoardColorCount; ++color)
        goals[static_cast<CubeType>(color)] = mission.cubeNeeded[color];
    return swipe::IsMissionWon(mission.cubesToSwipeGoal, position.totalCubesSwiped, goals,
                               position.cubesSwiped);
}

/// Drops the cubes of one refill after a swipe, with the draws that the swipe board makes, in its order.
void Refill(Board& board, const SwipeTemplate& mission, int capacity, Direction swipe,
            swipe::RefillShares shares, SwipePosition& position) {
    const int planned = swipe::PlanRefill(capacity, static_cast<int>(position.cubes.size()),
                                          mission.gridWidth, mission.gridHeight, shares)
                            .amount;
    std::vector<const CubeState*> onBoard;
    for (const CubeState& cube : position.cubes) onBoard.push_back(&cube);
    std::vector<Coord> candidates = swipe::RefillCandidates(board.grid(), onBoard, swipe);
    for (int i = 0; i < planned; ++i) {
        const CubeType color =
            swipe::ColorOf(swipe::RollSide(Random::value()).value_or(swipe::Side::Bottom), mission);
        const float roll = Random::value();
        if (candidates.empty()) continue;
        const auto cell =
            candidates.begin() + swipe::PickCandidate(roll, static_cast<int>(candidates.size()));
        CubeState cube = mission.cubePrefabs[swipe::TemplateIndexOf(color)];
        cube.x = cube.oldX = cell->x;
        cube.y = cube.oldY = cell->y;
        position.cubes.push_back(cube);
        candidates.erase(cell);
        // Whether the new cube carries a star.
        static_cast<void>(Random::value());
    }
}

struct MissionFindings {
    std::ostream& out;
    int faults = 0;

    void Fault(const auto&... parts) {
        out << "FAULT " << Concat(parts...) << '\n';
        ++faults;
    }
};

void CheckMission(const std::string& name, swipe::RefillShares shares, MissionFindings& findings) {
    Result<SwipeTemplate> mission =
        ReadJsonFile<SwipeTemplate>(Resources::Locate(SwipeTemplate::AssetPath(name), ".json"));
    if (!mission) return findings.Fault(mission.error());
    mission->name = name;

    std::vector<int> wins;
    int jams = 0;
    for (int seed = 1; seed <= kSeededGames; ++seed) {
        const SwipeGame game = PlaySwipeMission(*mission, seed, shares);
        if (game.won) wins.push_back(game.moves);
        jams += game.jammed;
    }
    const int budget = swipe::BudgetFor(mission->nbMoves3Star);
    const int lost = kSeededGames - static_cast<int>(wins.size());
    if (lost > 0) {
        return findings.Fault(name, ": lost ", lost, " of ", kSeededGames,
                              " seeded games within its budget of ", budget, " moves, ", jams,
                              " of them on a board that no swipe could move");
    }
    std::ranges::sort(wins);
    findings.out << name << ": won all " << kSeededGames << " seeded games within its budget of " << budget
                 << " moves, in " << wins.front() << " to " << wins.back() << " (median "
                 << wins[wins.size() / 2] << "); three stars below " << mission->nbMoves3Star << '\n';
}

/// What `swipe` brings the mission, and then the best of the `depth` swipes after it, without the refills,
/// which cannot be foreseen. None when it moves no cube.
std::optional<double> ValueOf(Board& board, const SwipeTemplate& mission, const SwipePosition& position,
                              Direction swipe, double roomWeight, int depth) {
    SwipePosition after = position;
    std::vector<CubeType> absorbed;
    if (!board.Play(after.cubes, swipe, absorbed)) return std::nullopt;
    Count(mission, absorbed, after);
    double later = 0;
    for (const Direction next : depth > 0 ? std::span(kDirections) : std::span<const Direction>()) {
        const std::optional<double> value = ValueOf(board, mission, after, next, roomWeight, depth - 1);
        if (value) later = std::max(later, *value + kMobilityWeight);
    }
    return Gain(mission, position, absorbed) + roomWeight * static_cast<double>(absorbed.size()) +
           kLaterWeight * later;
}

}  // namespace

std::optional<Direction> ChooseSwipe(const SwipeTemplate& mission, const SwipePosition& position) {
    Board board(mission);
    const int room =
        swipe::InnerRoom(swipe::GridMaxCapacity(board.grid()), mission.gridWidth, mission.gridHeight);
    const double fill = room > 0 ? static_cast<double>(position.cubes.size()) / room : 1;
    const double roomWeight = kRoomWeight + kCrowdedRoomWeight * std::max(fill - kCrowdedFill, 0.0);
    std::optional<Direction> chosen;
    double bestValue = -1;
    for (const Direction first : kDirections) {
        const std::optional<double> value =
            ValueOf(board, mission, position, first, roomWeight, kLookAhead - 1);
        if (value && *value > bestValue) {
            bestValue = *value;
            chosen = first;
        }
    }
    return chosen;
}

SwipeGame PlaySwipeMission(const SwipeTemplate& mission, int seed, swipe::RefillShares shares) {
    Random::InitState(seed);
    Board board(mission);
    SwipePosition position{mission.cubes};
    // The board's set-up draws once for each cube, to give it a star or not.
    for (std::size_t i = 0; i < mission.cubes.size(); ++i) static_cast<void>(Random::value());

    const int capacity = swipe::GridMaxCapacity(board.grid());
    const int budget = swipe::BudgetFor(mission.nbMoves3Star);
    SwipeGame game;
    while (game.moves < budget) {
        const std::optional<Direction> swipe = ChooseSwipe(mission, position);
        if ((game.jammed = !swipe)) return game;
        std::vector<CubeType> absorbed;
        board.Play(position.cubes, *swipe, absorbed);
        ++game.moves;
        Count(mission, absorbed, position);
        if ((game.won = IsWon(mission, position))) return game;
        if (game.moves < budget) Refill(board, mission, capacity, *swipe, shares, position);
    }
    return game;
}

int CheckSwipeMissions(std::ostream& out) {
    MissionFindings findings{out};
    const Result<SwipeMissionList> list =
        ReadJsonFile<SwipeMissionList>(Resources::Locate(SwipeTemplate::kListPath, ".json"));
    if (!list) {
        findings.Fault(list.error());
        return findings.faults;
    }
    for (const std::string& name : list->levels) CheckMission(name, list->shares, findings);

    const std::set<std::string> listed(list->levels.begin(), list->levels.end());
    std::error_code error;
    for (const fs::directory_entry& file :
         fs::directory_iterator(Resources::root() / SwipeTemplate::kFolder, error)) {
        if (file.path().extension() == ".json" && !listed.contains(file.path().stem().string()))
            findings.Fault(file.path().string(), ": not on the list of missions in ",
                           SwipeTemplate::kListPath, ".json");
    }
    if (error) findings.Fault(SwipeTemplate::kFolder, ": ", error.message());
    return findings.faults;
}

}  // namespace tools
