#include "game/rules/SkinUnlocks.h"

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
    return NextSkin{skinID, engine::ClampToInt(std::int64_t{skinID} * starsPerSkin - bank)};
}

std::optional<int> SkinEarnedSince(int bankAtStart, int bank, int starsPerSkin, int skinCount) {
    const int skin = SkinReachedByBank(bankAtStart, starsPerSkin) + 1;
    const bool earned =
        skin > 0 && skin < skinCount && std::int64_t{bank} >= std::int64_t{starsPerSkin} * skin;
    return earned ? std::optional(skin) : std::nullopt;
}

}  // namespace game
