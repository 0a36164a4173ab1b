#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/board/Level.h"
#include "game/board/LevelManager.h"
#include "game/root/R.h"

namespace game {
namespace {

constexpr float kDropHeight = 6;
constexpr float kDropSeconds = 0.35f;
constexpr float kGrowSeconds = 0.25f;
constexpr std::size_t kCrowdedBoardCubes = 60;
constexpr float kOverlayRiseSeconds = 0.75f;
constexpr float kOverlayFadeSeconds = 0.85f;
constexpr float kOverlayRiseHeight = 4;
constexpr float kWaveSeconds = 0.2f;
/// How much lower than the cubes the cells bounce.
constexpr float kWaveCellDip = 0.8f;

void Drop(Cube* cube) {
    Transform* body = cube->transform();
    TweenLocalY(body, body->localPosition().y - kDropHeight, kDropSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete([cube] { cube->OnPlaced(); });
    TweenScale(body, 1, kGrowSeconds).SetEase(Ease::InQuad);
}

}  // namespace

Vec3 Level::OverlayRise() const {
    // Up toward the camera, along the line it sees the board's middle on, so that the panel stays over the
    // board as it comes closer.
    const Camera* camera = R::get ? R::get->mainCamera.get() : nullptr;
    const Vec3 middle = overlaySprite->transform()->position();
    const Vec3 toCamera = camera ? camera->transform()->position() - middle : Vec3(0);
    if (toCamera.y <= kOverlayRiseHeight) return {0, kOverlayRiseHeight, -1};
    return toCamera * (kOverlayRiseHeight / toCamera.y);
}

void Level::HideCubes() {
    for (const Cube* cube : listCubes) cube->transform()->localScale = Vec3(0);
}

Sequence Level::ShowIntroCubesHorizontal(bool inverted) {
    return DropIn({1, 0}, inverted, 0.45f);
}

Sequence Level::ShowIntroCubesVertical(bool inverted) {
    return DropIn({0, 1}, !inverted, 0.45f);
}

Sequence Level::ShowIntroCubesDiagonal(bool inverted) {
    return DropIn({1, 1}, inverted, 0.35f);
}

Sequence Level::DropIn(Coord weights, bool descending, float finalPause) {
    HideCubes();
    for (const Cube* cube : listCubes) {
        cube->transform()->SetLocalPosition(cube->transform()->localPosition() + Vec3(0, kDropHeight, 0));
    }
    const float stepDelay = listCubes.size() > kCrowdedBoardCubes ? 0.025f : 0.05f;
    const int lastGroup = (gridWidth - 1) * weights.x + (gridHeight - 1) * weights.y;
    // Each group keeps to its beat from the start, and several start in one frame when the steps are
    // shorter than a frame, so that the frame rate does not stretch the drop-in.
    const double start = Time::time();
    const auto untilBeat = [start](double beat) { return static_cast<float>(start + beat - Time::time()); };
    for (int step = 0; step <= lastGroup; ++step) {
        if (const float ahead = untilBeat(step * stepDelay); ahead > kTimeTolerance) co_await Wait(ahead);
        const int group = descending ? lastGroup - step : step;
        for (Cube* cube : listCubes) {
            if (cube->x * weights.x + cube->y * weights.y == group) Drop(cube);
        }
    }
    co_await Wait(untilBeat((lastGroup + 1) * stepDelay + finalPause));
}

void Level::OnWin() {
    overlay->localScale = {OverlaySpan(gridWidth), 1, OverlaySpan(gridHeight)};
    overlaySprite->SetEnabled(true);
    // The board is switched off while the overlay is still rising.
    overlay->SetParent(nullptr, true);
    TweenPosition(overlay, overlay->position() + OverlayRise(), kOverlayRiseSeconds).SetEase(Ease::OutQuad);
    // Flat, it grows only across: a taller overlay would lift its picture off the line it rises along.
    TweenScale(overlay, overlay->localScale * Vec3(1.15f, 1, 1.15f), kOverlayRiseSeconds)
        .SetEase(Ease::OutQuad);
    TweenAlpha(overlaySprite.get(), 0, kOverlayFadeSeconds).SetEase(Ease::InCubic);
}

void Level::TweenExplosionHorizontal(int k) {
    if (k < 0 || k >= std::ssize(grid)) return;
    for (TileGrid* tile : grid[k]) WaveThrough(tile);
}

void Level::TweenExplosionVertical(int k) {
    for (const auto& column : grid) {
        if (k >= 0 && k < std::ssize(column)) WaveThrough(column[k]);
    }
}

void Level::WaveThrough(TileGrid* tile) {
    const float height = R::get->heightTweenWaveCombo;
    TweenLocalY(tile->transform(), height - kWaveCellDip, kWaveSeconds)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo);
    Cube* cube = tile->currentCube;
    if (!cube) return;

    Tween lift =
        TweenLocalY(cube->transform(), height, kWaveSeconds).SetEase(Ease::OutQuad).SetId(kComboTweenId);
    if (static_cast<int>(cube->type) != R::get->levelManager->lastComboID) {
        lift.SetLoops(2, LoopType::Yoyo);
        return;
    }
    // Off the board at once, so that no move counts it; it is not collected and gives no star.
    tile->currentCube = {};
    std::erase_if(listCubes, [cube](const Ref<Cube>& listed) { return listed.get() == cube; });
    lift.OnComplete([cube = Ref(cube)] {
        if (cube) cube->Explode();
    });
}

}  // namespace game
