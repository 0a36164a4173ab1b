/*
 * Creates the events of the level map and decides whether a click acts at once or after a rewarded
 * video. Two stored flags feed that decision: one shared by the kinds, which can be cleared again,
 * and one per kind, which is only ever set here. A free click sets both, a watched video just the
 * shared one.
 */
#include "game/modes/SagaMapEvent.h"

#include "engine/store/Prefs.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/R.h"

namespace game {
namespace {

constexpr char kUsedSinceWinKey[] = "HasEventBeenUsedOnceKey";
constexpr char kKindUsedKeyPrefix[] = "HasEventTypeBeenUsedOnceKey";

}  // namespace

std::shared_ptr<SagaMapEvent> SagaMapEvent::Make(const MapEventDraw& draw) {
    switch (draw.kind) {
        case MapEventKind::Mission:
            return std::make_shared<SMEvent_Mission>();
        case MapEventKind::Harder:
            return std::make_shared<SMEvent_Harder>();
        case MapEventKind::Stars:
            return std::make_shared<SMEvent_Stars>(draw.starsAmount);
        case MapEventKind::Key:
            return std::make_shared<SMEvent_Key>();
        case MapEventKind::RandomGift:
            break;
    }
    return std::make_shared<SMEvent_RandomGift>();
}

bool SagaMapEvent::HasEventBeenUsedOnce() {
    return engine::Prefs::GetInt(kUsedSinceWinKey) == 1;
}

void SagaMapEvent::SetHasEventBeenUsedOnce(bool used) {
    engine::Prefs::SetInt(kUsedSinceWinKey, used ? 1 : 0);
}

// The class name is part of the stored key, so changing what ClassName returns would make a spent
// free use look unspent.
bool SagaMapEvent::HasTypeBeenUsedOnce() const {
    return engine::Prefs::GetInt(std::string(kKindUsedKeyPrefix) + ClassName()) == 1;
}

void SagaMapEvent::MarkTypeUsedOnce() const {
    engine::Prefs::SetInt(std::string(kKindUsedKeyPrefix) + ClassName(), 1);
}

bool SagaMapEvent::IsRvButton() const {
    return MapEventCostsVideo(Kind(), HasEventBeenUsedOnce(), HasTypeBeenUsedOnce());
}

void SagaMapEvent::OnButtonClicked() {
    if (!IsRvButton()) {
        // The action runs before the flags are stored, because an action may still ask whether its
        // kind was used before.
        PerformEventAction();
        MarkTypeUsedOnce();
        SetHasEventBeenUsedOnce(true);
        return;
    }
    PlayerTypeTracker* tracker = R::get ? R::get->playerType.get() : nullptr;
    if (!tracker) return;
    // The kind's own key stays as it is: only a free use spends it.
    tracker->ShowRewardedVideo(
        [weak = weak_from_this()](bool watched) {
            // The callback holds no ownership: if the map has dropped the event by the time the
            // video ends, nothing happens.
            const std::shared_ptr<SagaMapEvent> event = weak.lock();
            if (!watched || !event) return;
            event->PerformEventAction();
            SetHasEventBeenUsedOnce(true);
        },
        "");
}

}  // namespace game
