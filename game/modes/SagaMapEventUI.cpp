/*
 * Sets up the marker on a map node, with its look chosen by whether the level is current, played
 * or neither. The current node's marker also listens for the panel button and announces itself to
 * it.
 */
#include "game/modes/SagaMapEventUI.h"

#include "engine/tween/TransformTweens.h"
#include "game/modes/SagaMapEvent.h"
#include "game/modes/SagaMapEventButton.h"
#include "game/root/U.h"
#include "game/screens/ItemMap.h"

namespace game {
namespace {

constexpr Color kPlayedIcon{0.5f, 0.5f, 0.5f, 1};
constexpr float kPopScale = 1.3f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void PopInWithOvershoot(Transform* transform) {
    // Starting from zero, the scale reaches 1.3 after 0.2 s and settles at 1 after 0.3 s.
    transform->localScale = Vec3(0);
    TweenSequence(transform)
        .Append(TweenScale(transform, kPopScale, kPopSeconds))
        .Append(TweenScale(transform, 1, kSettleSeconds));
}

void SagaMapEventUI::Init(ItemMap& node, std::shared_ptr<game::SagaMapEvent> event) {
    ItemLinked = &node;
    // Set before the announcement below, because the button reads this field while handling it.
    // The event must not be null, since its icon is read next.
    SagaMapEvent = std::move(event);
    if (m_Icon) m_Icon->sprite = SagaMapEvent->Icon;
    Color icon = kBlack;
    Sprite background = m_LockedBackground;
    if (node.CurrentState() == LevelMapState::Current) {
        clicked_ = SagaMapEventButton::OnSagaMapEventButtonClicked.Add(this, [this] {
            if (SagaMapEvent) SagaMapEvent->OnButtonClicked();
        });
        OnSagaMapEventActive.Invoke(this);
        background = m_ReadyBackground;
        icon = kWhite;
    } else if (node.CurrentState() == LevelMapState::Played) {
        icon = kPlayedIcon;
    }
    if (m_Background) m_Background->sprite = background;
    if (m_Icon) m_Icon->color = icon;
    PopInWithOvershoot(transform());
}

void SagaMapEventUI::OnDestroy() {
    // The event is static and outlives the marker, whose handler captures this.
    SagaMapEventButton::OnSagaMapEventButtonClicked.Remove(clicked_);
}

}  // namespace game
