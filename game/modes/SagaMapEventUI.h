#pragma once

#include <memory>

#include "engine/core/RunState.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

class ItemMap;
class SagaMapEvent;

/// The marker of a node's event. The current node's marker is the one that acts when the map's event
/// button is pressed.
class SagaMapEventUI : public Component {
public:
    Ref<Image> m_Background;
    Sprite m_LockedBackground, m_ReadyBackground;
    Ref<Image> m_Icon;

    Ref<ItemMap> ItemLinked;
    std::shared_ptr<game::SagaMapEvent> SagaMapEvent;

    /// Raised by the marker of the current node, for the event button to offer its event.
    static inline engine::Event<SagaMapEventUI*> OnSagaMapEventActive;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(OnSagaMapEventActive);

    void Init(ItemMap& node, std::shared_ptr<game::SagaMapEvent> event);

protected:
    void OnDestroy() override;

private:
    SubscriptionId clicked_ = 0;
};

/// Grows past its size and settles, as markers and the event button do when they appear.
void PopInWithOvershoot(Transform* transform);

}  // namespace game
