#pragma once

#include <chrono>

#include "engine/core/RunState.h"
#include "engine/platform/DateTime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/rules/UnlockTimer.h"

namespace game {

/// Page 0 of the main menu while the video timer unlocks the paint mode: a week's countdown, ten hours off
/// for every video watched here, and the unlock button once it has run out.
class InfiniteRVScreen : public Component {
public:
    /// A video of the page was watched to the end.
    static inline Event<> OnRVTaken;
    /// The player unlocked the paint mode.
    static inline Event<> OnUnlock;
    static inline const RunState::Reset runScoped_ = RunState::Keep(OnRVTaken, OnUnlock);

    static constexpr int ObjectiveHours = kUnlockObjectiveHours;
    static constexpr char START_TIME_PREF[] = "ZORVEX_INFINITE_RV_START";
    static constexpr char RV_USED_TIME_PREF[] = "ZORVEX_INFINITE_RV_TIME";
    static constexpr char UNLOCK_DONE[] = "ZORVEX_INFINITE_RV_UNLOCK";
    static constexpr char kPlacement[] = "InfiniteRV";
    static constexpr float kCountdownSeconds = 0.5f;

    /// The gauge, filled as much as is left.
    Ref<Image> Fill;
    Ref<Text> DaysText, HoursText, MinText, SecText;
    /// The countdown with its gauge and video button.
    Ref<GameObject> RVUI;
    /// Shown once the mode is unlocked.
    Ref<GameObject> RewardUI;
    Ref<GameObject> UnlockFX, RVFX;
    /// The unlock button, once the countdown has run out.
    Ref<GameObject> ReadyToUnlock;

    static bool UnlockDone();
    static void SetUnlockDone(bool done);
    /// The countdown's start on the local clock. The first reading starts it an hour ago; so does a reading
    /// of a stored start that cannot be read, which it then replaces.
    static engine::DateTime StartTime();
    static void SetStartTime(engine::DateTime start);
    /// Videos watched on the page.
    static int RVUsedTime();
    static void SetRVUsedTime(int videos);

    void SetTimer(std::chrono::milliseconds left);
    void OnRVClicked();
    void OnRVDone(bool success);
    void OnUnlockClicked();

protected:
    void Start() override;
    void Update() override;

private:
    static std::chrono::milliseconds TimeLeft();
    void ShowCountdown(std::chrono::milliseconds left);

    bool _inRV = false;
    Tween countdown_;
};

}  // namespace game
