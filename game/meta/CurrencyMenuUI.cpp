/*
 * Keeps the coin text equal to the balance held by R, counting towards it while the panel is
 * visible. Start subscribes to balance changes, and each change runs ChangeDisplayValue, which
 * either writes the number at once or starts a count. The text itself is the only record of where
 * a count has got to, so the next one reads its start from there.
 */
#include "game/meta/CurrencyMenuUI.h"

#include <charconv>

#include "engine/core/Time.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {
namespace {

constexpr float kSecondsPerCoin = 0.02f;
constexpr float kLongestCount = 1.5f;
/// The win screen's payout starts counting once its coins are on their way.
constexpr float kDelayAfterWin = 1.4f;

/// What the panel shows, or none when it shows no number.
std::optional<int> Shown(const Text& text) {
    // The whole text must be a number: "120" gives 120, while "120 coins" or an empty text gives
    // none.
    int value = 0;
    const auto [end, error] = std::from_chars(text.text.data(), text.text.data() + text.text.size(), value);
    return error == std::errc() && end == text.text.data() + text.text.size() ? std::optional(value)
                                                                              : std::nullopt;
}

}  // namespace

void CurrencyMenuUI::Start() {
    // Returning before the subscription means that balance changes never reach a panel hidden
    // here.
    if (!RemoteConfigLoader::CoinSystem.IsEnabled) return HideInstant();
    if (!R::get) return;
    R::get->OnCurrencyChanged.Add(this, [this] { ChangeDisplayValue(); });
    amountText->text = std::to_string(R::get->currency);
}

void CurrencyMenuUI::OnEnable() {
    if (R::get) amountText->text = std::to_string(R::get->currency);
}

void CurrencyMenuUI::ChangeDisplayValue() {
    if (!R::get) return;
    const int newValue = R::get->currency;
    const std::optional<int> previousValue = Shown(*amountText);
    // Without a visible panel or a number to start from there is nothing to count, so the balance
    // is written directly.
    if (!isActiveAndEnabled() || !previousValue) {
        amountText->text = std::to_string(newValue);
        return;
    }
    // A change of 10 takes 0.2 seconds; from 75 on, the time stays at 1.5 seconds.
    const float duration = std::min(std::abs(newValue - *previousValue) * kSecondsPerCoin, kLongestCount);
    // A count still running would write its own, older balance at its end, after this one's.
    counting_.Stop();
    counting_ = StartSequence(
        AnimChangeDisplayeValue(*previousValue, newValue, duration, R::get->won ? kDelayAfterWin : 0));
}

Sequence CurrencyMenuUI::AnimChangeDisplayeValue(int previousValue, int newValue, float totalAnimDuration,
                                                 float delayBeforeAnimation) {
    if (delayBeforeAnimation > 0) co_await Wait(delayBeforeAnimation);
    int shown = previousValue;
    // Equal values would give a duration of 0; skipping the loop for them avoids dividing by it.
    for (float t = 0; newValue != previousValue && t <= totalAnimDuration; t += Time::deltaTime()) {
        const float progress = std::clamp(t / totalAnimDuration, 0.0f, 1.0f);
        // From 100 to 150 the count lasts 1 second, and half a second in it shows 125.
        const int value = static_cast<int>(std::lrint(previousValue + (newValue - previousValue) * progress));
        if (value != shown) amountText->text = std::to_string(shown = value);
        co_await NextFrame();
    }
    // The last frame usually falls short of the end, so the exact balance is written here.
    amountText->text = std::to_string(R::get ? R::get->currency : newValue);
}

}  // namespace game
