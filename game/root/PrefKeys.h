#pragma once

#include <string>

/// The stored keys that more than one class reads or writes. Players' saves depend on the exact texts.
namespace game::keys {

inline constexpr char kLastLevelFinished[] = "LastLevelFinished";
/// The saga's "LastLevelFinished" while pack mode uses that key.
inline constexpr char kSagaLevelFinished[] = "SagaLevelFinished";
inline constexpr char kSwipeLevel[] = "SwipeLevel";
/// The local time of day, in seconds, when a swipe mission was last started.
inline constexpr char kLastTimeSwipeStarted[] = "LastTimeSwipeStarted";
inline constexpr char kBank[] = "Bank";
inline constexpr char kCurrency[] = "Currency";
inline constexpr char kCubesCollected[] = "CubesCollected";
inline constexpr char kSkin[] = "Skin";
inline constexpr char kUsername[] = "Username";
inline constexpr char kTutoBoosterShown[] = "TutoBoosterShown";
inline constexpr char kLivesWhenLastChecked[] = "LivesWhenLastChecked";
/// In the universal sortable form, UTC.
inline constexpr char kTimeNextLifeShouldReturn[] = "TimeNextLifeShouldReturn";

inline constexpr char kHasMusic[] = "HasMusic";
inline constexpr char kHasSfx[] = "HasSFX";
inline constexpr char kHasHaptic[] = "HasHaptic";
inline constexpr char kHasTilt[] = "HasTilt";
inline constexpr char kDebugFlow[] = "DebugFlow";

inline std::string StarsForLevel(const std::string& packID, int levelIndex) {
    return "StarsForLevel-" + packID + "-" + std::to_string(levelIndex);
}
/// 1 once the pack is bought.
inline std::string PackUnlocked(const std::string& packID) {
    return packID + "Unlocked";
}

}  // namespace game::keys
