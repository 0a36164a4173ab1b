/*
 * Counts down to the unlock of the paint mode from a stored start time and a stored number of
 * videos. Start picks one of three panels, and Update refreshes the countdown until it runs out. A
 * watched video is stored first and then animated; while _inRV is set, Update leaves the texts and
 * the gauge to that animation. The unlock button stores the flag before it raises OnUnlock, so
 * listeners already read the mode as unlocked.
 */
#include "game/modes/InfiniteRVScreen.h"

#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/root/U.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

using namespace std::chrono;

DateTime Now() {
    return Platform::Current().clock.LocalNow();
}

/// Switched on again, a burst plays anew.
void Play(GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

bool InfiniteRVScreen::UnlockDone() {
    return Prefs::GetInt(UNLOCK_DONE) == 1;
}

void InfiniteRVScreen::SetUnlockDone(bool done) {
    Prefs::SetInt(UNLOCK_DONE, done ? 1 : 0);
}

DateTime InfiniteRVScreen::StartTime() {
    const std::string stored = Prefs::GetString(START_TIME_PREF);
    if (!stored.empty()) {
        const std::optional<double> date = ParseStoredStart(stored);
        if (const std::optional<DateTime> start = date ? FromOADate(*date) : std::nullopt) return *start;
        Log::Warning("The paint timer's start \"", stored, "\" under ", START_TIME_PREF,
                     " is not a date; it counts from an hour ago");
    }
    SetStartTime(Now() - hours(1));
    // The text just stored is parsed back, so this first reading gives the same value as later
    // ones, whatever the text form rounds off.
    return *FromOADate(*ParseStoredStart(Prefs::GetString(START_TIME_PREF)));
}

void InfiniteRVScreen::SetStartTime(DateTime start) {
    Prefs::SetString(START_TIME_PREF, StoredStartText(ToOADate(start)));
}

int InfiniteRVScreen::RVUsedTime() {
    return Prefs::GetInt(RV_USED_TIME_PREF);
}

void InfiniteRVScreen::SetRVUsedTime(int videos) {
    Prefs::SetInt(RV_USED_TIME_PREF, videos);
}

milliseconds InfiniteRVScreen::TimeLeft() {
    return UnlockTimeLeft(StartTime(), Now(), RVUsedTime());
}

void InfiniteRVScreen::SetTimer(milliseconds left) {
    const UnlockTimerText text = UnlockTimerTextOf(left);
    if (DaysText) DaysText->text = text.days;
    if (HoursText) HoursText->text = text.hours;
    if (MinText) MinText->text = text.minutes;
    if (SecText) SecText->text = text.seconds;
}

void InfiniteRVScreen::ShowCountdown(milliseconds left) {
    SetTimer(left);
    if (Fill) Fill->fillAmount = UnlockGauge(left);
}

void InfiniteRVScreen::Start() {
    SetActive(RVUI.get(), false);
    SetActive(RewardUI.get(), false);
    SetActive(ReadyToUnlock.get(), false);
    const milliseconds left = TimeLeft();
    if (UnlockGauge(left) > 0) {
        ShowCountdown(left);
        SetActive(RVUI.get(), true);
    } else {
        SetActive((UnlockDone() ? RewardUI : ReadyToUnlock).get(), true);
    }
}

void InfiniteRVScreen::Update() {
    // With the panel hidden the countdown is over, so nothing is recalculated.
    if (!RVUI || !RVUI->activeSelf() || _inRV) return;
    const milliseconds left = TimeLeft();
    if (UnlockGauge(left) > 0) return ShowCountdown(left);
    SetActive(RVUI.get(), false);
    SetActive(ReadyToUnlock.get(), true);
}

void InfiniteRVScreen::OnRVClicked() {
    // The exchange returns the old value, so a second tap during a video or its animation is
    // ignored.
    if (std::exchange(_inRV, true)) return;
    // The page is held by a Ref because the video may end after the page is gone.
    sdk::Brindlecore::ShowRewardedVideo(
        [page = Ref(this)](bool success) {
            if (page) page->OnRVDone(success);
        },
        kPlacement);
}

void InfiniteRVScreen::OnRVDone(bool success) {
    if (!success) {
        _inRV = false;
        return;
    }
    // Time left before any video is deducted. With a 168-hour objective, 48 hours passed and one
    // earlier video of ten hours, this is 120 hours, and the animation runs from 110 down to 100.
    const milliseconds beforeVideos = hours(ObjectiveHours) - (Now() - StartTime());
    const int watched = RVUsedTime();
    // Stored before the animation starts, so leaving the page halfway does not lose the video.
    SetRVUsedTime(watched + 1);
    Play(RVFX.get());
    const float from = static_cast<float>(kHoursPerVideo * watched);
    const auto shown = [beforeVideos](float taken) {
        return beforeVideos - duration_cast<milliseconds>(duration<float, std::ratio<3600>>(taken));
    };
    countdown_.Kill();
    countdown_ = Tweens::Progress(this, kCountdownSeconds, [this, from, shown](float t) {
        // With 4 hours left, a ten-hour video would end at -6, so the display stops at zero.
        ShowCountdown(std::max(shown(from + kHoursPerVideo * t), milliseconds(0)));
    });
    // Releasing _inRV only here keeps Update from jumping to the final value while the countdown
    // still runs.
    countdown_.OnComplete([this, over = shown(from + kHoursPerVideo) <= milliseconds(0)] {
        _inRV = false;
        if (!over) return;
        SetActive(ReadyToUnlock.get(), true);
        SetActive(RVUI.get(), false);
    });
    OnRVTaken.Invoke();
}

void InfiniteRVScreen::OnUnlockClicked() {
    SetUnlockDone(true);
    Play(UnlockFX.get());
    SetActive(ReadyToUnlock.get(), false);
    SetActive(RewardUI.get(), true);
    OnUnlock.Invoke();
}

}  // namespace game
