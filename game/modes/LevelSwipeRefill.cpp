/*
 * Refills the swipe board: it works out how many cubes to add, rolls their colours and either
 * drops them onto candidate cells or lines them up as a preview. CalculateAmountOfCubes sizes both
 * paths from the length of listCubes. PopCube adds a dropped cube to that list, while preview
 * cubes go to nextCubes and so don't count as standing on the board. Both paths take a spare cube
 * of the rolled colour from cubePool before building a new one. Dropped cubes start at zero scale
 * and appear one after another in the intro sequence.
 */
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/CubePrefab.h"
#include "game/board/SkinColor.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/R.h"

namespace game {
namespace {

constexpr float kDropHeight = 6;
constexpr float kGrowSeconds = 0.25f;
constexpr float kAfterDropSeconds = 0.45f;
// The preview row stands in front of the board, below it, and slides in from further out.
constexpr float kPreviewHeight = -1.5f;
constexpr float kPreviewGap = 2;
constexpr float kPreviewSlideDistance = 6;
constexpr float kPreviewSlideSeconds = 0.5f;

// The roll picks a side, and the cube takes the colour the walls give that side. If RollSide
// returns no side, Bottom stands in, so the caller still gets a colour.
CubeType RollColor(const LevelProperties& walls) {
    const std::optional<swipe::Side> side = swipe::RollSide(Random::value());
    if (!side) Log::Warning("Hm this shouldnt happen");
    return swipe::ColorOf(side.value_or(swipe::Side::Bottom), walls);
}

}  // namespace

int LevelSwipe::CalculateGridMaxCapacity() const {
    return swipe::GridMaxCapacity(grid);
}

// Besides returning the amount, this stores the room left in gridCurrentCapacity: a maximum of 25
// with 10 cubes on the board gives 15. The plan's limit only picks a log line; plan.amount is
// returned unchanged.
int LevelSwipe::CalculateAmountOfCubes() {
    const int onBoard = static_cast<int>(listCubes.size());
    gridCurrentCapacity = gridMaxCapacity - onBoard;
    const R& root = *R::get;
    const swipe::RefillPlan plan =
        swipe::PlanRefill(gridMaxCapacity, onBoard, gridWidth, gridHeight,
                          {root.percentageOfGridToRespawn, root.minPercentageOfGridFilled});
    if (plan.limit == swipe::RefillPlan::Limit::AtCapacity)
        Log::Info("Not popping as many cubes as usual cause we are at max capacity, only popping : ",
                  plan.amount);
    if (plan.limit == swipe::RefillPlan::Limit::RaisedToMinimum)
        Log::Info("Amount of cubes turned up to : ", plan.amount);
    return plan.amount;
}

// Returns the planned number even when fewer cubes are dropped; notSetYetCubes holds the number
// really dropped.
int LevelSwipe::SpawnCubesRandomOnGrid(Direction direction, float duration) {
    const int planned = CalculateAmountOfCubes();
    notSetYetCubes = 0;
    if (planned < 1) return planned;

    std::vector<Coord> candidates = swipe::RefillCandidates(grid, listCubes, direction);
    std::vector<Ref<Cube>> dropped;
    for (int i = 0; i < planned; ++i) {
        // Both rolls come before the check for candidates, so a planned cube uses two random
        // values whether or not a cell is left. With 5 planned and 3 candidates, 10 values are
        // drawn and the last two rounds place nothing.
        const CubeType color = RollColor(*this);
        const float roll = Random::value();
        if (candidates.empty()) continue;
        const auto cell =
            candidates.begin() + swipe::PickCandidate(roll, static_cast<int>(candidates.size()));
        if (Cube* cube = PopCube(color, *grid[cell->x][cell->y])) dropped.push_back(cube);
        // The cell goes even if PopCube returned null, so a failed one is not tried again. The
        // erase comes last because it invalidates the iterator.
        candidates.erase(cell);
    }
    // The size is read before the vector is moved away. The empty check below matters because
    // ShowIntroCubesHorizontal takes an empty list to mean the whole of listCubes, and would drop
    // the standing cubes again.
    notSetYetCubes = static_cast<int>(dropped.size());
    if (!dropped.empty()) StartSequence(ShowIntroCubesHorizontal(false, std::move(dropped), duration));
    return planned;
}

Cube* LevelSwipe::TryPullingFromPool(CubeType color) {
    const auto spare = std::ranges::find_if(
        cubePool, [color](const Ref<Cube>& cube) { return cube && cube->type == color; });
    if (spare == cubePool.end()) return nullptr;
    // The pointer is copied out first, since the erase invalidates the iterator. The cube leaves
    // the pool here, so the caller has to put it somewhere.
    Cube* cube = *spare;
    cubePool.erase(spare);
    return cube;
}

Cube* LevelSwipe::MakeCube(CubeType color, Transform* parent) {
    // A negative index would become a huge unsigned value, so the single comparison below rejects
    // it together with one past the last template.
    const auto index = static_cast<std::size_t>(swipe::TemplateIndexOf(color));
    if (index >= cubePrefabs.size()) {
        Log::Error(gameObject()->name, ": no cube template for colour ", static_cast<int>(color) + 1);
        return nullptr;
    }
    Cube* cube = InstantiateCube(cubePrefabs[index], parent);
    cube->level = this;
    cube->SetSkin(R::get->currentSkin);
    if (const MaterialPtr material = MaterialOf(cube->type)) PaintSkin(*cube->meshRenderer, material);
    return cube;
}

Cube* LevelSwipe::PopCube(CubeType color, TileGrid& cell) {
    Cube* cube = TryPullingFromPool(color);
    if (!cube) cube = MakeCube(color, cubeCont);
    if (!cube) return nullptr;
    cube->ReInit();

    Transform* body = cube->transform();
    // The parent is set before the local position, which is relative to it. The cell's y becomes
    // the z coordinate, as height takes the middle axis.
    body->SetParent(cubeCont);
    body->localScale = Vec3(0);
    body->SetLocalPosition({cell.x, Cube::kRestHeight, cell.y});
    body->localRotation = kNoRotation;
    cube->x = cube->oldX = cell.x;
    cube->y = cube->oldY = cell.y;
    cell.currentCube = cube;
    cube->InitIce();
    cube->InitCountdown();
    listCubes.emplace_back(cube);
    return cube;
}

Sequence LevelSwipe::ShowIntroCubesHorizontal(bool /*inverted*/, std::vector<Ref<Cube>> cubes,
                                              float duration) {
    if (cubes.empty()) cubes = listCubes;
    if (cubes.empty()) co_return;
    // The duration is shared out among the cubes: 1 second for 4 cubes starts one every 0.25 s. A
    // duration of 0 skips these waits, and the cubes fall together.
    const float delay = duration / static_cast<float>(cubes.size());
    Log::Info("DELAY : ", delay);
    for (Cube* cube : cubes) {
        if (!cube) continue;
        Transform* body = cube->transform();
        // PopCube has already put the cube at its resting place, so that height is remembered as
        // the landing point before the cube is lifted.
        const float restingHeight = body->localPosition().y;
        body->SetLocalPosition(body->localPosition() + Vec3(0, kDropHeight, 0));
        body->localScale = Vec3(0);
        TweenLocalY(body, restingHeight, oneCubeSpawnDuration).SetEase(Ease::OutSine).OnComplete([cube] {
            cube->OnPlaced();
        });
        TweenScale(body, 1, kGrowSeconds).SetEase(Ease::InSine);
        if (delay > 0) co_await Wait(delay);
    }
    co_await Wait(kAfterDropSeconds);
}

void LevelSwipe::SpawnNextCubes() {
    const int amount = CalculateAmountOfCubes();
    // The loss is declared before a preview cube is taken or built, so the pool and nextCubes stay
    // as they were.
    if (gridMaxCapacity < amount + static_cast<int>(listCubes.size())) return R::get->Lose();
    if (amount < 1) return;

    const float share = 1.0f / static_cast<float>(amount);
    // With 3 cubes, share is 0.33, firstX is -3.33 / 2 + 0.33 = -1.33 and the step is 1.33, so the
    // cubes stand at -1.33, 0 and 1.33.
    const float firstX = -(share + static_cast<float>(amount)) / 2 + (amount % 2 == 1 ? share : 0);
    // The halving is an integer division: a height of 5 gives -2, so the row rests at z = -4 and
    // slides in from -10.
    const float rowZ = static_cast<float>(-(gridHeight / 2)) - kPreviewGap;
    for (int i = 0; i < amount; ++i) {
        const CubeType color = RollColor(*this);
        Cube* cube = TryPullingFromPool(color);
        if (!cube) cube = MakeCube(color, nextCubesParent->transform());
        if (!cube) continue;
        cube->type = color;
        if (const MaterialPtr material = MaterialOf(color)) PaintSkin(*cube->meshRenderer, material);
        Transform* body = cube->transform();
        body->SetParent(nextCubesParent->transform());
        const float x = firstX + static_cast<float>(i) * (1 + share);
        body->SetPosition({x, kPreviewHeight, rowZ - kPreviewSlideDistance});
        body->localRotation = kNoRotation;
        TweenPosition(body, {x, kPreviewHeight, rowZ}, kPreviewSlideSeconds).SetEase(Ease::OutBack);
        nextCubes.emplace_back(cube);
    }
}

}  // namespace game
