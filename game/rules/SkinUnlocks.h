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

/// The stars that `skin` still lacks; none once it is earned, and none for skin 0.
int StarsStillNeeded(int bank, int starsPerSkin, int skin);
/// How far the bank has come towards `skin`, from 0 to 1; 1 for skin 0, which asks for no stars.
float StarProgress(int bank, int starsPerSkin, int skin);

/// How an earned cube skin is put on: plainly, after a video that unlocks it for good, or after a video
/// every time until one has been watched in this run.
enum class SkinChoice { Select, Unlock, SelectWithVideo };
SkinChoice CubeSkinChoice(bool videoEveryTime, bool canSelectWithoutVideo, bool videoToUnlock,
                          bool unlockedByVideo);

}  // namespace game
