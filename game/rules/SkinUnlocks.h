#pragma once

#include <optional>

namespace game {

// Cube skins are earned by the bank: skin n once it holds n times `starsPerSkin` stars. Skin 0 is the
// player's from the start. `starsPerSkin` is at least 1 (the settings asset refuses less).

/// The highest skin that a bank of `bank` stars has earned, whether or not there are that many skins.
int SkinReachedByBank(int bank, int starsPerSkin);

/// Whether a stored choice of `skin` is one that exists and that the bank has earned.
bool IsSkinEarned(int skin, int bank, int starsPerSkin, int skinCount);

struct NextSkin {
    int skinID = 0;
    /// The stars the bank still lacks for it.
    int starsMissing = 0;
};
/// The skin the bank is saving up for; nothing once it has earned every skin.
std::optional<NextSkin> NextSkinToUnlock(int bank, int starsPerSkin, int skinCount);

/// The skin that the bank reached during a level that began with `bankAtStart` in it.
std::optional<int> SkinEarnedSince(int bankAtStart, int bank, int starsPerSkin, int skinCount);

}  // namespace game
