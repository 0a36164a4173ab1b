/*
 * Tells whether the mission button is hidden, free or waiting, using only times of day in seconds,
 * and how long the wait still is.
 */
#include "game/rules/MissionCooldown.h"

namespace game {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

}  // namespace

int SecondsOfDay(int hours, int minutes, int seconds) {
    return hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds;
}

MissionButtonState MissionStateAtMapStart(const MissionAtMapStart& mission) {
    if (mission.bossSwipe || mission.lastLevelFinished < mission.unlockLevel)
        return MissionButtonState::Hidden;
    const int elapsed = mission.now - mission.lastStart;
    // At exactly the cooldown's length the button is still on its timer, with zero seconds left;
    // it turns free one second later.
    return elapsed < 0 || elapsed > mission.cooldownSeconds ? MissionButtonState::Free
                                                            : MissionButtonState::OnTimer;
}

float MissionTimeLeft(int lastStart, int now, int cooldownSeconds) {
    return static_cast<float>(cooldownSeconds - (now - lastStart));
}

}  // namespace game
