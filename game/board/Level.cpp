/*
 * Makes a board playable from the cells and cubes already placed under it. The grid is indexed
 * first, since cubes are entered into their cells and colours are read through it. Cells are
 * coloured before the ground is laid, because the large tiles copy the look of the walls.
 * `levelMats` and `amountOfStarCubes` must be set before `Init`, which uses them for the paint,
 * the star cubes and the background.
 */
#include "game/board/Level.h"

#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "game/board/BoardSkinGenerator.h"
#include "game/board/LevelGroundGenerator.h"
#include "game/board/LevelManager.h"
#include "game/board/SkinColor.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/SpecialCubes.h"
#include "game/screens/Leaderboard.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

constexpr int kLevelsPerBackground = 10;

// The list must not be empty and the index not negative. With three entries, index 7 gives entry
// 1.
const auto& Cycled(const auto& list, int index) {
    return list[index % list.size()];
}

}  // namespace

void Level::Init() {
    BuildGrid();
    SetUpCubes();
    ColorCells();

    if (!overlay) overlay = transform()->Find("Overlay");
    if (!overlaySprite) overlaySprite = overlay->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>();
    overlaySprite->SetEnabled(false);
    ChooseBackground();

    AddGround();
    if (!Config::SagaMapConfig.IsEventEnabled && Config::ChestRoomConfig.IsEnabled) {
        if (ChestRoomKeysManager* keysManager = ChestRoomKeysManager::Instance()) keysManager->Init(*this);
    }
    AddBoardSkin();
}

void Level::AddGround() {
    m_LevelGroundGenerator = gameObject()->AddComponent<LevelGroundGenerator>();
    m_LevelGroundGenerator->Init(grid, prefabTile);
}

void Level::AddBoardSkin() {
    if (!Config::ShopRemoteConfig.IsBoardSkinEnabled) return;
    m_BoardSkinGenerator = gameObject()->AddComponent<BoardSkinGenerator>();
    m_BoardSkinGenerator->Init(grid);
}

void Level::BuildGrid() {
    gridCont = transform()->Find("Grid");
    // Cells start out null and are filled by each tile's own coordinates, not by child order.
    // Every position needs a tile, because the colouring reads them all without a null check.
    grid.assign(gridWidth, std::vector<Ref<TileGrid>>(gridHeight));
    for (const Transform* child : gridCont->children()) {
        auto* tile = child->gameObject()->GetComponent<TileGrid>();
        grid[tile->x][tile->y] = tile;
    }
}

void Level::SetUpCubes() {
    cubeCont = transform()->Find("Cubes");
    listCubes.clear();
    std::vector<CubeState> authored;
    for (const Transform* child : cubeCont->children()) {
        // The copied states keep the order of `listCubes`, so an index picked from them names the
        // same cube in both lists.
        authored.push_back(*listCubes.emplace_back(child->gameObject()->GetComponent<Cube>()));
    }
    const std::optional<int> bonusIndex = ChooseBonusCube(authored);
    const std::vector<int> starIndexes = PickStarCubes(authored, amountOfStarCubes, bonusIndex);

    for (int index = 0; Cube * cube : listCubes) {
        cube->level = this;
        grid[cube->x][cube->y]->currentCube = cube;
        cube->SetSkin(R::get->currentSkin);
        cube->isBonus = index == bonusIndex;
        cube->InitBonusCube();
        cube->InitIce();
        cube->InitCountdown();
        // The index moves on inside this test, so the bonus comparison has to come before it.
        if (std::ranges::count(starIndexes, index++) > 0) cube->SetStar();
        PaintCube(*cube);
    }
}

void Level::PaintCube(Cube& cube) {
    const MaterialPtr material = MaterialOf(cube.type);
    // A cube whose colour has no material keeps its look and is not listed among the level's
    // colours.
    if (!material) return;
    PaintSkin(*cube.meshRenderer, material);
    const int color = static_cast<int>(cube.type);
    if (std::ranges::count(typesInLevel, color) == 0) typesInLevel.push_back(color);
}

std::optional<int> Level::ChooseBonusCube(const std::vector<CubeState>& cubes) {
    const R& root = *R::get;
    int& streak = ReloadSceneSettings::levelsWithoutBonusCubeInARow;
    const float chance = Config::PermanentBoosters.IsEnabled
                             ? Config::PermanentBoosters.chanceOfBonusCubePerLevel
                             : root.settings->chanceOfBonusCubePerLevel;
    // The chance grows with each board that went without a bonus cube: a base of 20 after two such
    // boards gives 20 * 3 = 60 percent. It is not capped, and from 100 up the roll succeeds every
    // time.
    percentChanceOfBonusCube = chance * (streak + 1);
    if (!Config::BoostersConfig.IsEnabled || !root.HasReachedPowerups() ||
        root.levelManager->currentSuperLevel.isBoss) {
        // Leaves the streak as it was, so boss levels and levels before the boosters neither raise
        // nor reset the chance.
        return std::nullopt;
    }

    // The booster tutorial needs a bonus cube to point at.
    const bool tries =
        Random::value() <= percentChanceOfBonusCube / 100 || Prefs::GetInt(keys::kTutoBoosterShown) == 0;
    const std::optional<int> index = tries ? PickBonusCube(cubes) : std::nullopt;
    // A roll that succeeds but finds no suitable cube also lengthens the streak.
    streak = index ? 0 : streak + 1;
    return index;
}

MaterialPtr Level::MaterialOf(CubeType color) const {
    const int index = static_cast<int>(color);
    return index < std::min<int>(kBoardColorCount, levelMats.size()) ? levelMats[index] : nullptr;
}

void Level::ColorCells() {
    const auto paint = [this](MaterialPtr& slot, CubeType color) {
        // Without a material for the goal colour, the slot keeps the one it has.
        if (MaterialPtr material = MaterialOf(color)) slot = material;
    };
    for (const auto& column : grid) {
        for (TileGrid* tile : column) {
            if (tile->type == TileType::Goal) paint(tile->mat1, tile->goal);
            if (tile->type == TileType::Goal && tile->IsAnyCorner()) paint(tile->mat2, tile->goal2);
            if (tile->type == TileType::Wall) tile->UpdateType();
            tile->UpdateMats();
        }
    }

    // The board's own four corners continue the two edges that meet in them.
    const auto continueEdges = [this](Coord at, Direction first, Direction second) {
        // Runs after the loop above, because it copies the neighbours' finished `mat1`. The second
        // direction is a quarter turn clockwise from the first at all four corners: at the bottom
        // left, the cell above gives `mat1` and the cell to the right gives `mat2`.
        TileGrid& corner = *grid[at.x][at.y];
        const TileGrid* a = CellAt(grid, at + StepOf(first));
        const TileGrid* b = CellAt(grid, at + StepOf(second));
        if (corner.type == TileType::Empty || !corner.isCorner || !a || !b) return;
        corner.mat1 = a->mat1;
        corner.mat2 = b->mat1;
        corner.UpdateMats();
    };
    continueEdges({0, 0}, Direction::Up, Direction::Right);
    continueEdges({gridWidth - 1, 0}, Direction::Left, Direction::Up);
    continueEdges({0, gridHeight - 1}, Direction::Right, Direction::Down);
    continueEdges({gridWidth - 1, gridHeight - 1}, Direction::Down, Direction::Left);
}

void Level::ChooseBackground() {
    const R& root = *R::get;
    const LevelManager& manager = *root.levelManager;
    const GameSettings& settings = *root.settings;
    const bool isBoss = manager.currentSuperLevel.isBoss;
    MeshRenderer& plane = *root.backgroundPlane;

    // Zoning instantiates a background, so it is applied on the first board of a super level.
    // Later boards take the branches below, which just change the plane's material.
    if (Config::ZoningConfig.IsEnabled && manager.currentLevelID == 0) {
        ApplyZoning(isBoss, amountOfStarCubes > 0);
    } else if (isBoss || amountOfStarCubes > 0) {
        plane.SetMaterial(isBoss ? manager.bossBackgroundMat : manager.starBackgroundMat);
    } else if (Config::FlowChange.IsEnabled && !Config::LevelPack.IsEnabled) {
        // Levels 0 to 9 give block 0, 10 to 19 block 1, and the colours start over when the lists
        // run out.
        const int block = root.CurrentLevel() / kLevelsPerBackground;
        plane.SetMaterial(Material::Gradient(Cycled(settings.gameBackgroundColors1, block),
                                             Cycled(settings.gameBackgroundColors2, block)));
    } else {
        // The added 1.0 forces a fractional division, avoids dividing by zero and keeps the result
        // below 1 for a rank up to the number of people. Rank 50 among 99 gives 0.5, which picks
        // entry 2 of four.
        const double standing =
            root.leaderboard->currentPlayerRank / (root.leaderboard->amountOfPeople + 1.0);
        plane.SetMaterial(
            Cycled(settings.zoningMats, static_cast<int>(standing * settings.zoningMats.size())));
    }
}

void Level::ApplyZoning(bool isBoss, bool isStar) {
    const LevelManager& manager = *R::get->levelManager;
    // Looked up on boss and star levels too, so the list of backgrounds needs at least one entry.
    const Prefab& ofZone = Cycled(manager.backgrounds, R::get->lastLevelFinished / kLevelsPerBackground);
    Instantiate(isBoss ? manager.bossBackground : isStar ? manager.starBackground : ofZone);
    SetActive(R::get->backgroundPlane, false);
}

}  // namespace game
