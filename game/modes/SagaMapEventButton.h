#pragma once

#include <memory>

#include "engine/core/RunState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class SagaMapEvent;

/// The map's button for the event of the level to play next; hidden when that level has none. It must
/// wake before the map places its events, or it misses the announcement.
class SagaMapEventButton : public Component {
public:
    Ref<Text> m_MainTitleTxt, m_SecondaryTitleTxt;
    /// The video mark, shown while a use costs a video.
    Ref<GameObject> m_RvAdImg;
    Ref<Image> m_BackgroundButton;
    Sprite m_ButtonRV, m_ButtonDefault;

    std::shared_ptr<SagaMapEvent> Event;

    /// The current node's marker acts on it.
    static inline engine::Event<> OnSagaMapEventButtonClicked;
    static inline const engine::RunState::Reset runScoped_ =
        engine::RunState::Keep(OnSagaMapEventButtonClicked);

    void SagaMapEventButtonClicked();
    bool IsShown() const { return group_ && group_->interactable; }

protected:
    void Awake() override;

private:
    void TakeEvent(std::shared_ptr<SagaMapEvent> event);
    void Show();
    void Hide();
    Sequence AnimClick();

    Ref<CanvasGroup> group_;
};

}  // namespace game
