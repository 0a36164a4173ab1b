/*
 * Draws the life counter and its animations from the count that LivesManager stores. `Init`
 * decides whether a once-a-second refresh is needed or a single full reading will do. The other
 * methods write to the same text and heart, so while the refresh runs, its next pass replaces
 * whatever amount they showed.
 */
#include "game/meta/LivesMenuUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/meta/LivesManager.h"
#include "game/root/U.h"

namespace game {
namespace {

constexpr float kShowSeconds = 0.5f;
constexpr float kRefreshSeconds = 1;
constexpr Color kDimmedHeart{0.5f, 0.5f, 0.5f, 1};
/// Anything but none: the first refresh must find the count changed.
constexpr int kNoCountYet = 5;
constexpr float kBreakSeconds = 0.6f;
constexpr float kHalvesApart = 70;
constexpr float kHalvesTurn = 28;

std::string Count(int lives, int maxLives) {
    return Concat(lives, "/", maxLives);
}

}  // namespace

void LivesMenuUI::Init() {
    // A scene without lives has nothing to count.
    if (!LivesManager::get) return;
    LivesManager& manager = *LivesManager::get;
    manager.UpdateLivesAndTimer();
    // Stopped before the count is looked at, so that a refresh from an earlier call does not
    // outlive a count that is now full.
    refresh_.Stop();
    if (LivesManager::lives() < manager.maxLives) {
        refresh_ = StartSequence(AnimRefresh());
        return;
    }
    // Lives above the maximum are not shown here: 7 stored with a maximum of 5 reads "5/5". No
    // refresh runs from here on, so a later loss needs another `Init` or an explicit amount to
    // appear.
    livesText->text = Count(manager.maxLives, manager.maxLives);
    SetActive(plusButton, false);
}

void LivesMenuUI::Show() {
    SetActive(visual, true);
    TweenScale(visual, 1, kShowSeconds).SetEase(Ease::OutBack);
}

void LivesMenuUI::Hide() {
    // The object is switched off only after the shrink has ended, or the animation would not be
    // seen.
    TweenScale(visual, 0, kShowSeconds).SetEase(Ease::InBack).OnComplete([target = visual] {
        SetActive(target.get(), false);
    });
}

void LivesMenuUI::FakeLivesAmount(int fakeAmount) {
    livesText->text = Count(fakeAmount, LivesManager::get->maxLives);
}

void LivesMenuUI::AnimateAdd(int fromAmount, int toAmount) {
    livesText->text = Count(toAmount, LivesManager::get->maxLives);
    // Equal or rising amounts change the text alone.
    if (toAmount < fromAmount) BreakHeart();
}

void LivesMenuUI::BreakHeart() {
    TweenPunchScale(heartImage->transform(), Vec3(0.35f), kBreakSeconds, 6, 0.5f);
    if (!heartBreak) return;
    SetActive(heartBreak, true);
    for (const auto& [name, side] : {std::pair("Left", -1.0f), std::pair("Right", 1.0f)}) {
        Transform* half = heartBreak->Find(name);
        // The previous break left the halves apart, turned and transparent, so each one is put
        // back before it moves again.
        half->AsRect()->anchoredPosition = Vec2(0);
        half->localRotation = kNoRotation;
        auto* image = half->gameObject()->GetComponent<Image>();
        image->color.a = 1;
        // The left half goes to (-70, -35) and turns by 28 degrees, the right one to (70, -35) and
        // turns by -28.
        TweenAnchoredPosition(half->AsRect(), Vec2(side * kHalvesApart, -kHalvesApart / 2), kBreakSeconds)
            .SetEase(Ease::OutQuad);
        TweenLocalRotation(half, Euler({0, 0, -side * kHalvesTurn}), kBreakSeconds).SetEase(Ease::OutQuad);
        const Tween fade = TweenAlpha(image, 0, kBreakSeconds).SetEase(Ease::InQuad);
        // Both fades last equally long, so one of them is enough to hide the shared parent.
        if (side > 0) fade.OnComplete([target = heartBreak] { SetActive(target.get(), false); });
    }
}

Sequence LivesMenuUI::AnimRefresh() {
    LivesManager& manager = *LivesManager::get;
    for (int previous = kNoCountYet;;) {
        manager.UpdateLivesAndTimer();
        const int lives = LivesManager::lives();
        if (lives > 0) {
            livesText->text = Count(lives, manager.maxLives);
            // The colour is touched only on leaving or reaching zero; in between the heart keeps
            // what it has.
            if (previous == 0) heartImage->color = kWhite;
            if (lives == manager.maxLives && previous <= lives && plusButton)
                TweenScale(plusButton, 0, kShowSeconds).SetEase(Ease::InBack);
        } else {
            if (previous != 0) heartImage->color = kDimmedHeart;
            livesText->text = Concat("0 /", manager.maxLives);
        }
        previous = lives;
        co_await Wait(kRefreshSeconds);
    }
}

}  // namespace game
