/*
 * Keeps the life count and the time of the next life in the preferences and settles them on
 * demand. Readings first work out from the stored deadline and the current time which lives have
 * returned, then write back what changed. Spending a life follows the same path through the refill
 * rules, whereas setting or adding lives touches the count alone.
 */
#include "game/meta/LivesManager.h"

#include "engine/core/Saturating.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/root/PrefKeys.h"
#include "game/rules/LifeRefill.h"

namespace game {
namespace {

LifeClockTime Now() {
    // Whole seconds, as for the stored deadline, so that both sides of the comparison have the
    // same precision.
    return std::chrono::floor<std::chrono::seconds>(Platform::Current().clock.UtcNow());
}

std::optional<LifeClockTime> StoredDeadline() {
    const std::optional<DateTime> deadline =
        ParseUniversal(Prefs::GetString(keys::kTimeNextLifeShouldReturn));
    if (!deadline) return std::nullopt;
    return std::chrono::floor<std::chrono::seconds>(*deadline);
}

void StoreDeadline(LifeClockTime deadline) {
    Prefs::SetString(keys::kTimeNextLifeShouldReturn, FormatUniversal(deadline));
}

}  // namespace

int LivesManager::lives() {
    return Prefs::GetInt(keys::kLivesWhenLastChecked);
}

void LivesManager::SetLives(int value) {
    Prefs::SetInt(keys::kLivesWhenLastChecked, value);
}

void LivesManager::Awake() {
    // A later instance leaves before reading the remote settings and keeps the defaults of its
    // fields.
    if (get) return;
    get = this;
    const LivesSystemConfig& config = RemoteConfigLoader::LivesSystemConfig;
    const LivesSystemConfig defaults;
    // Zero would divide by nothing, and a game without a single life could never be played.
    if (config.maxLives >= 1) {
        maxLives = config.maxLives;
    } else {
        WarnOfRemoteField(Concat("LivesSystemConfig.maxLives: ", config.maxLives, " is below one life"),
                          "it keeps its default");
    }
    if (const std::optional<int> period = LifePeriodSeconds(config.minutesBetweenLives)) {
        minutesBetweenLives = config.minutesBetweenLives;
        periodSeconds_ = *period;
    } else {
        WarnOfRemoteField(Concat("LivesSystemConfig.minutesBetweenLives: ", config.minutesBetweenLives,
                                 " is not a period of one second or more"),
                          "it keeps its default");
        periodSeconds_ = *LifePeriodSeconds(defaults.minutesBetweenLives);
    }
}

void LivesManager::UpdateLivesAndTimer() {
    const int count = lives();
    // At a full count neither the deadline nor `timer` is touched, so `timer` may still hold an
    // older reading.
    if (count >= maxLives) return;
    const LifeClockTime now = Now();
    const LifeRefill refill = RefillLives(count, maxLives, StoredDeadline(), now, periodSeconds_, timer);
    timer = refill.timer;
    // Count and deadline describe one state, so they are written as a group.
    Prefs::Together([&] {
        if (refill.deadline) StoreDeadline(*refill.deadline);
        if (refill.lives != count) SetLives(refill.lives);
    });
    if (refill.deadline && refill.lives < maxLives) Log::Info("timer = ", timer);
}

int LivesManager::GetLives() {
    UpdateLivesAndTimer();
    return lives();
}

std::chrono::seconds LivesManager::GetTimer() {
    UpdateLivesAndTimer();
    return std::chrono::seconds(timer);
}

void LivesManager::LoseLife() {
    const LifeRefill spent = SpendLife(lives(), maxLives, Now(), periodSeconds_, timer);
    Prefs::Together([&] {
        SetLives(spent.lives);
        if (spent.deadline) StoreDeadline(*spent.deadline);
    });
    if (spent.deadline) Log::Info("Next life at ", FormatUniversal(*spent.deadline));
}

void LivesManager::AddLife(int amount) {
    // The sum stops at the integer limits and then at zero: 2 lives and an amount of -5 give 0,
    // not -3.
    SetLives(std::max(SaturatingAdd(lives(), amount), 0));
}

}  // namespace game
