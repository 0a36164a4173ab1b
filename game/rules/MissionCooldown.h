#pragma once

namespace game {

/// The time of day as the mission's cooldown counts it.
int SecondsOfDay(int hours, int minutes, int seconds);

enum class MissionButtonState { Hidden, Free, OnTimer };

struct MissionAtMapStart {
    /// Boss levels are played as swipe levels instead.
    bool bossSwipe = false;
    int lastLevelFinished = 0;
    int unlockLevel = 0;
    /// Times of day in seconds: now, and the last mission start as stored (0 when none ever was).
    int now = 0;
    int lastStart = 0;
    int cooldownSeconds = 0;
};

/// The cooldown runs within one local day: a time of day earlier than the last start means a new day, on
/// which the mission is free again.
MissionButtonState MissionStateAtMapStart(const MissionAtMapStart& mission);
/// The seconds left on the cooldown.
float MissionTimeLeft(int lastStart, int now, int cooldownSeconds);

}  // namespace game
