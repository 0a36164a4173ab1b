#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/board/Level.h"

namespace game {
namespace {

constexpr float kDropHeight = 6;
constexpr float kDropSeconds = 0.35f;
constexpr float kGrowSeconds = 0.25f;
constexpr std::size_t kCrowdedBoardCubes = 60;
constexpr float kOverlayRiseSeconds = 0.75f;
constexpr float kOverlayFadeSeconds = 0.85f;

void Drop(Cube* cube) {
    Transform* body = cube->transform();
    TweenLocalY(body, body->localPosition().y - kDropHeight, kDropSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete([cube] { cube->OnPlaced(); });
    TweenScale(body, 1, kGrowSeconds).SetEase(Ease::InQuad);
}

}  // namespace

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
    for (int step = 0; step <= lastGroup; ++step) {
        const int group = descending ? lastGroup - step : step;
        for (Cube* cube : listCubes) {
            if (cube->x * weights.x + cube->y * weights.y == group) Drop(cube);
        }
        co_await Wait(stepDelay);
    }
    co_await Wait(finalPause);
}

void Level::OnWin() {
    overlay->localScale = {gridWidth - 2, 1, gridHeight - 2};
    overlaySprite->SetEnabled(true);
    // The board is switched off while the overlay is still rising.
    overlay->SetParent(nullptr, true);
    TweenPosition(overlay, overlay->position() + Vec3(0, 4, -1), kOverlayRiseSeconds).SetEase(Ease::OutQuad);
    TweenScale(overlay, overlay->localScale * 1.15f, kOverlayRiseSeconds).SetEase(Ease::OutQuad);
    TweenAlpha(overlaySprite.get(), 0, kOverlayFadeSeconds).SetEase(Ease::InCubic);
}

}  // namespace game
