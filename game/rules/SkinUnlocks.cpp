/*
 * Answers every question about earning skins from one rule, that skin n costs n times
 * `starsPerSkin`. Some functions divide the bank through SkinReachedByBank, which needs a nonzero
 * `starsPerSkin`; others multiply up to the threshold, in 64 bits so that large skin numbers do
 * not overflow.
 */
#include "game/rules/SkinUnlocks.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Saturating.h"

namespace game {

int SkinReachedByBank(int bank, int starsPerSkin) {
    return bank / starsPerSkin;
}

bool IsSkinEarned(int skin, int bank, int starsPerSkin, int skinCount) {
    return skin >= 0 && skin < skinCount && skin <= SkinReachedByBank(bank, starsPerSkin);
}

std::optional<NextSkin> NextSkinToUnlock(int bank, int starsPerSkin, int skinCount) {
    const int skinID = SkinReachedByBank(bank, starsPerSkin) + 1;
    if (skinID >= skinCount) return std::nullopt;
    // A bank of 25 at 10 per skin is saving for skin 3 and lacks 5.
    return NextSkin{skinID, engine::ClampToInt(std::int64_t{skinID} * starsPerSkin - bank)};
}

std::optional<int> SkinEarnedSince(int bankAtStart, int bank, int starsPerSkin, int skinCount) {
    const int skin = SkinReachedByBank(bankAtStart, starsPerSkin) + 1;
    // Only the first skin above the starting bank is looked at: going from 5 to 35 at 10 per skin
    // gives skin 1. A start far enough below zero would make `skin` 0 or less, which is refused.
    const bool earned =
        skin > 0 && skin < skinCount && std::int64_t{bank} >= std::int64_t{starsPerSkin} * skin;
    return earned ? std::optional(skin) : std::nullopt;
}

int StarsStillNeeded(int bank, int starsPerSkin, int skin) {
    if (skin <= 0) return 0;
    return engine::ClampToInt(std::max<std::int64_t>(std::int64_t{starsPerSkin} * skin - bank, 0));
}

float StarProgress(int bank, int starsPerSkin, int skin) {
    // Skin 0 asks for nothing: the bar is full rather than a division by zero.
    const std::int64_t threshold = std::int64_t{starsPerSkin} * skin;
    if (threshold <= 0) return 1;
    return std::clamp(static_cast<float>(bank) / static_cast<float>(threshold), 0.0f, 1.0f);
}

SkinChoice CubeSkinChoice(bool videoEveryTime, bool canSelectWithoutVideo, bool videoToUnlock,
                          bool unlockedByVideo) {
    // The video asked for every time is tested first, so it takes precedence over the one that
    // unlocks for good.
    if (videoEveryTime && !canSelectWithoutVideo) return SkinChoice::SelectWithVideo;
    return videoToUnlock && !unlockedByVideo ? SkinChoice::Unlock : SkinChoice::Select;
}

}  // namespace game
