#pragma once

namespace game {

/// What the win screen pays: stars for the moves left (or a fixed sum on a boss level), or in coin mode
/// coins by the stars won and crowns for the bank; a video multiplies the stars.
struct WinPayout {
    static constexpr int kBossWinStars = 30;
    /// On a boss level the stars fly in groups of this many.
    static constexpr int kStarsPerBossUnit = 5;
    static constexpr int kBossUnits = kBossWinStars / kStarsPerBossUnit;
    /// In coin mode a won star is worth two crowns in the bank.
    static constexpr int kCrownsPerStar = 2;

    /// The stars before any video.
    static int StarReward(bool isBoss, int movesLeft);
    /// `coinsByStars` holds what one, two and three stars win; no star wins nothing.
    static int Coins(int stars, const int (&coinsByStars)[3]);
    static int Crowns(int stars) { return kCrownsPerStar * stars; }
    /// What a video that multiplies `reward` by `multiplier` adds to what was paid already.
    static int VideoExtra(int reward, int multiplier);
    /// The icons that fly for `stars`: one a star, or one a group on a boss level.
    static int IconsFor(int stars, bool isBoss);
};

}  // namespace game
