#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "game/board/LevelManager.h"
#include "game/root/HapticManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/SoundManager.h"
#include "game/root/U.h"
#include "game/rules/WinFigures.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kCounterStaySeconds = 1;
constexpr float kJumpPower = 0.5f;
constexpr float kBeforeWinFlightSeconds = 0.7f;
constexpr float kHoverSeconds = 0.45f;
/// Where the icons of a win appear, from the moves left: to one side, beyond the counters' numbers.
constexpr float kSpawnAside = 365;
constexpr float kSpawnBelow = 75;
constexpr Vec2 kSpawnSpread{45, 175};
constexpr float kBetweenStarsSeconds = 0.07f;
constexpr float kBetweenCoinPairsSeconds = 0.03f;
constexpr float kGaugeSeconds = 0.3f;
constexpr int kCoinIconsPerStar = 10;
constexpr int kVideoCoinMultiplier = 5;

bool PaysCoins() {
    return RemoteConfigLoader::CoinSystem.IsEnabled;
}

bool IsBoss() {
    return R::get->levelManager->currentSuperLevel.isBoss;
}

/// An icon that grows out of the place on screen where a point of the board is seen.
Transform* SpawnOverBoard(const Prefab& prefab, Transform* parent, Vec3 worldPosition) {
    Transform* icon = Instantiate(prefab, parent)->transform();
    icon->SetPosition({Vec2(R::get->mainCamera->WorldToScreenPoint(worldPosition)), 0});
    TweenScale(icon, icon->localScale, kPopSeconds);
    icon->localScale = Vec3(0);
    return icon;
}

void Land(Transform* icon) {
    HapticManager::Play(HapticForce::Medium);
    SoundManager::get->PlayUnlockedStarSound();
    TweenScale(icon, 0, 0.5f).OnComplete([icon] { Destroy(icon->gameObject()); });
}

void FillGauge(Transform* gauge, float delay) {
    TweenFill(gauge->gameObject()->GetComponent<Image>(), 1, kGaugeSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete([gauge] { TweenPunchScale(gauge->parent(), Vec3(0.3f), kGaugeSeconds, 1, 0.5f); });
}

}  // namespace

Transform* UIManager::CounterFrame() const {
    return PaysCoins() ? menuCurrency->transform()->Find("CoinCartel")
                       : menuBank->transform()->Find("StarCartel");
}

void UIManager::AddStarsToBankInGame(int stars, Direction, Vec3 worldPosition) {
    PaysCoins() ? menuCurrency->ShowInstant() : menuBank->SetActive(true);
    PopCounterFrame();
    StartSequence(AnimStarsFromGame(stars, worldPosition));
}

void UIManager::PopCounterFrame() {
    Transform* frame = CounterFrame();
    // A reward that comes while the counter is up keeps it up for its own icons: the pop goes on from
    // where it is, never from nothing again, and the stay starts over.
    if (!Tweens::IsTweening(kShowingBankTweenId)) frame->localScale = Vec3(0);
    Tweens::Kill(kShowingBankTweenId);
    // One id for the pop, the stay and the hiding, so that the win screen can call all of it off.
    TweenSequence(frame)
        .Append(TweenScale(frame, 1, kPopSeconds * (1 - frame->localScale.x)))
        .Append(TweenScale(frame, 0, kPopSeconds).SetDelay(kCounterStaySeconds))
        .SetId(kShowingBankTweenId)
        .OnComplete([this] { PaysCoins() ? menuCurrency->Hide() : HideBankMenu(); });
}

void UIManager::HideBankMenu() {
    menuBank->transform()->Find("StarCartel")->localScale = Vec3(1);
    menuBank->SetActive(false);
}

Sequence UIManager::AnimStarsFromGame(int starsAmount, Vec3 worldPosition) {
    const bool coins = PaysCoins();
    for (int i = 0; i < starsAmount; ++i) {
        Transform* icon = coins ? SpawnOverBoard(coinToCollect, menuCurrency->transform(), worldPosition)
                                : SpawnOverBoard(starToCollect, menuBank->transform(), worldPosition);
        const Vec3 counter = (coins ? inGameToCurrencyBank : inGameToBank)->transform()->localPosition();
        TweenLocalJump(icon, counter, kJumpPower, 0.5f + 0.5f * Random::value())
            .SetEase(Ease::InSine)
            .OnComplete(
                [this, icon, coins] { coins ? CompleteAnimCoin(icon, true) : LandStarFromGame(icon); });
        co_await NextFrame();
    }
}

void UIManager::LandStarFromGame(Transform* icon) {
    R::get->AddStars(1);
    icon->SetParent(menuBank->transform()->Find("StarCartel"), true);
    bankText->text = std::to_string(ShownBank());
    Land(icon);
}

void UIManager::CompleteAnimStar(Transform* icon, Text* additionalBankText) {
    icon->SetParent(menuBank->transform()->Find("StarCartel"), true);
    --starsAdding;
    bankText->text = std::to_string(ShownBank());
    if (additionalBankText) additionalBankText->text = bankText->text;
    Land(icon);
}

void UIManager::CompleteAnimCoin(Transform* icon, bool addCoin) {
    if (addCoin) R::get->AddCurrency(1, false, 0);
    --coinsAdding;
    Land(icon);
}

int UIManager::ShownBank() const {
    return SaturatingAdd(R::get->m_Bank, -std::max(starsAdding, 0));
}

void UIManager::AddAllRemainingStars() {
    // Everything was banked before it flew; what is left is only to be shown at once.
    starsAdding = 0;
    bankText->text = std::to_string(R::get->m_Bank);
    // Crowns are counted into the row on their own.
    if (!RemoteConfigLoader::CoinSystem.IsEnabled) ShowPlayerBankInLeaderboard(R::get->m_Bank);
}

void UIManager::FlyToCounter(const Prefab& prefab, Transform* parent, Transform* target,
                             std::function<void(Transform*)> onArrival) {
    RectTransform* icon = Instantiate(prefab, parent)->transform()->AsRect();
    // Beside the counters, on the side of the counter they fly to, so that no icon crosses a number while
    // it counts.
    const float side = target->position().x >= parent->position().x ? 1 : -1;
    const Vec2 scatter{side * Random::Range(kSpawnAside - kSpawnSpread.x, kSpawnAside + kSpawnSpread.x),
                       Random::Range(-kSpawnSpread.y, kSpawnSpread.y) - kSpawnBelow};
    icon->anchoredPosition = nbMovesTextWin->rectTransform()->anchoredPosition + scatter;
    icon->localScale = Vec3(0);

    TweenAnchoredPosition(icon, icon->anchoredPosition + Vec2(0, Random::Range(80.0f, 120.0f)), 0.25f)
        .SetEase(Ease::OutSine);
    TweenScale(icon, 1.85f, kHoverSeconds).SetEase(Ease::Linear);
    TweenScale(icon, 1, 0.5f).SetEase(Ease::InSine).SetDelay(kHoverSeconds);
    TweenPosition(icon, target->position(), 0.55f)
        .SetEase(Ease::InSine)
        .SetDelay(kHoverSeconds)
        .OnComplete([icon, onArrival] { onArrival(icon); });
}

Sequence UIManager::AnimStarsWon(int stars, Transform* parent, Transform* animTo, bool isVideoDoubleBonus) {
    const bool isBoss = IsBoss();
    // A boss pays in groups, its video bonus too: one by one, hundreds of stars would take minutes.
    const int iconsPerUnit = isBoss ? kStarsPerBossUnit : 1;
    // An earlier flight may still have stars in the air.
    starsAdding = SaturatingAdd(std::max(starsAdding, 0), SaturatingMultiply(stars, iconsPerUnit));
    int shownTotal = isVideoDoubleBonus ? StarReward() : 0;

    // A star that lands after the player left was shown by `AddAllRemainingStars` already. One that lands
    // in the player's leaderboard row moves the row with its bank.
    const auto land = [this](Transform* icon) {
        if (starsAdding <= 0) return Destroy(icon->gameObject());
        CompleteAnimStar(icon, nullptr);
        ShowPlayerBankInLeaderboard(ShownBank());
    };
    co_await Wait(kBeforeWinFlightSeconds);
    // Each group keeps to its beat, not to the frame after the last one's, so that the frame rate does not
    // stretch a long flight.
    const double firstGroup = Time::time();
    for (int unit = stars, beat = 1; unit >= 1; --unit, ++beat) {
        for (int i = 0; i < iconsPerUnit; ++i) FlyToCounter(starToCollect, parent, animTo, land);
        if (!isBoss && !isVideoDoubleBonus) nbMovesTextWin->text = std::to_string(unit - 1);
        totalStarsTextwin->text = std::to_string(shownTotal += iconsPerUnit);
        co_await Wait(static_cast<float>(firstGroup + beat * kBetweenStarsSeconds - Time::time()));
    }
    co_await AnimRating(RatingForMovesLeft(stars, IsBoss()));
}

Sequence UIManager::AnimCoinsWon(int stars, Transform* parent, Transform* animTo, bool isVideoDoubleBonus) {
    // The root banked the coins and the crowns with the win, and the video's coins come in here at once.
    const int coins = R::get->CoinsForWin(stars);
    coinsAdding = isVideoDoubleBonus ? SaturatingMultiply(coins, kVideoCoinMultiplier) : coins;
    if (isVideoDoubleBonus)
        R::get->AddCurrency(SaturatingMultiply(coins, kVideoCoinMultiplier - 1), false, 0);
    AddAllRemainingStars();
    coinBonus->text = Concat("+", coinsAdding);
    co_await Wait(kBeforeWinFlightSeconds);

    Transform* const gauges[] = {star1Unlocked, star2Unlocked, star3Unlocked};
    for (int star = 0; star < stars; ++star) FillGauge(gauges[star], kGaugeSeconds * star);
    for (int coin = stars * kCoinIconsPerStar; coin >= 1; --coin) {
        FlyToCounter(coinToCollect, parent, animTo,
                     [this](Transform* icon) { CompleteAnimCoin(icon, false); });
        if (coin % 2 == 0) co_await Wait(kBetweenCoinPairsSeconds);
    }
    co_await AnimRating(RatingForStars(stars, IsBoss()));
}

Sequence UIManager::AnimRating(std::string key) {
    co_await Wait(0.2f);
    SetActive(movesTextWin, false);
    SetActive(nbMovesTextWin, false);
    co_await Wait(0.1f);
    ratingTextwin->text = Localization::GetTranslation(key);
    SetActive(ratingTextwin, true);
    PopIn(ratingTextwin->transform(), 0.35f);
}

void UIManager::ShowBoosterRandomInGame(Vec3 worldPosition, int index, const Prefab& picture) {
    if (!powerupPanel || index < 0 || index >= std::ssize(powerupPanel->listButtons)) return;
    Transform* icon = SpawnOverBoard(picture, menuIngame->transform(), worldPosition);
    const Vec3 slot =
        icon->parent()->InverseTransformPoint(powerupPanel->listButtons[index]->transform()->position());
    TweenLocalJump(icon, slot, kJumpPower, 0.5f).SetEase(Ease::InSine).OnComplete([icon] {
        TweenScale(icon, 0, 0.2f);
    });
}

}  // namespace game
