/*
 * Welcomes the player with a gift of paint, one unit per tick, and then runs the callback given to
 * Show(). The popup hides on the tap, while the icons may still be flying, so the callback waits
 * for OnAnimDone().
 */
#include "game/modes/CalmoraTutorialPopup.h"

#include "game/meta/OldGenericRewardAnimator.h"
#include "game/modes/CalmoraSave.h"
#include "game/root/HapticManager.h"

namespace game {
namespace {

const Vec2 kIconSize(100, 100);
constexpr float kCircleSize = 200;

}  // namespace

void CalmoraTutorialPopup::Show(Action callback) {
    _callback = std::move(callback);
    gameObject()->SetActive(true);
}

void CalmoraTutorialPopup::OnClicked() {
    // A second tap before the popup has gone must not give the paint twice.
    if (CalmoraSave::TutorialDone()) return;
    const Action tick = &CalmoraTutorialPopup::OnTick;
    const auto done = [popup = Ref(this)] {
        if (popup) popup->OnAnimDone();
    };
    if (OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance()) {
        animator->SetDefaultOriginPosition(transform()->position());
        // kGift is passed where the paint button passes its icon count, and `tick` adds the paint
        // as they go.
        animator->AnimateCurrency(kGift, kGift, nullptr, Destination.get(), kIconSize, false, true, tick,
                                  done, 0, nullptr, kCircleSize, PaintSprite);
    } else {
        // Without an animator the whole gift is paid at once, and the callback still runs.
        for (int paint = 0; paint < kGift; ++paint) tick();
        done();
    }
    gameObject()->SetActive(false);
    CalmoraSave::SetTutorialDone(true);
    HapticManager::Play(HapticForce::Medium);
}

void CalmoraTutorialPopup::OnTick() {
    CalmoraSave::SetPaintCollected(CalmoraSave::PaintCollected() + 1);
}

void CalmoraTutorialPopup::OnAnimDone() {
    // Emptied before it is called, so a second end cannot run it again.
    if (_callback) std::exchange(_callback, {})();
}

}  // namespace game
