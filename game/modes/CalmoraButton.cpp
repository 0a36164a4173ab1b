/*
 * Settles in Start() whether the button stays on screen, then brings its paint count up to date,
 * either at once or with icons flying in. The amount shown last is kept in CalmoraSave and
 * compared with the paint owned: a surplus starts AnimCount(), which ends in DoBump(). A purchase
 * reported by CalmoraScreen refreshes the number and puts out the dot.
 */
#include "game/modes/CalmoraButton.h"

#include "engine/tween/TransformTweens.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraManager.h"
#include "game/modes/CalmoraSave.h"
#include "game/modes/CalmoraScreen.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"
#include "game/rules/PaintRules.h"

namespace game {
namespace {

using Config = RemoteConfigLoader;

const Vec2 kIconSize(150, 150);
constexpr float kCircleSize = 250;
constexpr float kBumpSeconds = 0.5f;

}  // namespace

void CalmoraButton::Start() {
    // While the video timer is on, a button without UseWithInfiniteRV hides here.
    if (!UseWithInfiniteRV && Config::ComingSoonRV.IsEnabled) return gameObject()->SetActive(false);
    // The timer also stands in for the level requirement, so IsUnlocked() decides only while it is
    // off. CalmoraConfig must be on in both cases.
    if (!(CalmoraManager::IsUnlocked(0) || Config::ComingSoonRV.IsEnabled) ||
        !Config::CalmoraConfig.IsEnabled)
        return gameObject()->SetActive(false);

    const Calmora3DHandler* handler = Calmora3DHandler::Instance();
    SetActive(Notif.get(), handler && handler->CanUnlock());
    const int paint = CalmoraSave::PaintCollected();
    const int shown = CalmoraSave::LastPaintShown();
    // The exchange comes first in the test, so the flag is used up whichever half decides.
    // Spending can leave `shown` above `paint`: with 80 shown and 30 owned, 30 is shown and
    // stored, and later earnings count up from 30.
    if (std::exchange(_firstSession, false) || shown >= paint) {
        ShowPaint(paint);
        CalmoraSave::SetLastPaintShown(paint);
    } else {
        ShowPaint(shown);
        StartSequence(AnimCount(paint, shown));
    }
    CalmoraScreen::OnElementUnlock.Add(this, [this] {
        ShowPaint(CalmoraSave::PaintCollected());
        SetActive(Notif.get(), false);
    });
}

Sequence CalmoraButton::AnimCount(int paint, int shown) {
    co_await Wait(kBeforeCountSeconds);
    OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance();
    if (Config::ComingSoonRV.IsEnabled || !animator) {
        ShowPaint(paint);
    } else {
        const int icons = PaintIconsToFly(paint, shown);
        animator->AnimateCurrency(
            icons, icons, nullptr, transform()->AsRect(), kIconSize, false, true, {},
            [button = Ref(this)] {
                if (button) button->DoBump();
            },
            0, nullptr, kCircleSize, Icon);
    }
    // Stored after the wait, not before it: a sequence that ends during the wait leaves the old
    // amount, so the icons can still fly next time.
    CalmoraSave::SetLastPaintShown(paint);
}

void CalmoraButton::OnClicked() {
    AnalyticsHelper::TrackCustomEvent(kClickedEvent);
    if (CalmoraScreen* screen = CalmoraScreen::OfTheMenu()) screen->Show();
}

void CalmoraButton::DoBump() {
    ShowPaint(CalmoraSave::PaintCollected());
    TweenPunchScale(transform(), Vec3(0.2f), kBumpSeconds, 10, 1);
}

void CalmoraButton::ShowPaint(int paint) {
    if (QtyText) QtyText->text = std::to_string(paint);
}

}  // namespace game
