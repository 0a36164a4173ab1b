/*
 * Offers the current level's event on the map's panel button. It stays hidden until a marker
 * announces itself, then copies that marker's event, fills in the titles and pops in. A click is
 * passed on through a static event to the marker, which performs the action, while the button
 * plays its press animation.
 */
#include "game/modes/SagaMapEventButton.h"

#include "engine/tween/TransformTweens.h"
#include "game/modes/SagaMapEvent.h"
#include "game/modes/SagaMapEventUI.h"
#include "game/root/U.h"

namespace game {
namespace {

constexpr float kPressedScale = 0.7f;
constexpr float kPressSeconds = 0.2f;
constexpr float kReleaseSeconds = 0.1f;

}  // namespace

void SagaMapEventButton::Awake() {
    group_ = gameObject()->GetComponent<CanvasGroup>();
    if (!group_) Log::Error("The map event button \"", gameObject()->name, "\" has no canvas group");
    SagaMapEventUI::OnSagaMapEventActive.Add(this, [this](SagaMapEventUI* marker) {
        TakeEvent(marker->SagaMapEvent);
        Show();
    });
    Hide();
}

// The event is taken by value, so AnimClick can pass the member Event back in to refresh the
// texts. A null event leaves the old texts standing.
void SagaMapEventButton::TakeEvent(std::shared_ptr<SagaMapEvent> event) {
    Event = std::move(event);
    if (!Event) return;
    if (m_MainTitleTxt) m_MainTitleTxt->text = Event->MainTitle();
    if (m_SecondaryTitleTxt) m_SecondaryTitleTxt->text = Event->SecondaryTitle();
    const bool video = Event->IsRvButton();
    SetActive(m_RvAdImg.get(), video);
    if (m_BackgroundButton) m_BackgroundButton->sprite = video ? m_ButtonRV : m_ButtonDefault;
}

void SagaMapEventButton::Show() {
    if (!group_) return;
    group_->alpha = 1;
    // IsShown reads interactable, so this flag also records whether the button is showing.
    group_->interactable = group_->blocksRaycasts = true;
    PopInWithOvershoot(transform());
}

void SagaMapEventButton::Hide() {
    if (!group_) return;
    group_->alpha = 0;
    group_->interactable = group_->blocksRaycasts = false;
}

void SagaMapEventButton::SagaMapEventButtonClicked() {
    // Listeners run before the animation starts, so a free use is already stored when AnimClick
    // reads the event again 0.2 s later.
    OnSagaMapEventButtonClicked.Invoke();
    StartSequence(AnimClick());
}

Sequence SagaMapEventButton::AnimClick() {
    TweenScale(transform(), kPressedScale, kPressSeconds);
    co_await Wait(kPressSeconds);
    // The click may have spent the free use: the titles and the video mark say what the next use costs.
    TakeEvent(Event);
    TweenScale(transform(), 1, kReleaseSeconds);
}

}  // namespace game
