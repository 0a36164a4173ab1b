#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/RunState.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Opens the paint screen, showing the paint owned and a dot while some element can be bought. Paint
/// earned since it last showed flies in.
class CalmoraButton : public Component {
public:
    Ref<Text> QtyText;
    /// The paint that flies in.
    Sprite Icon;
    /// The dot.
    Ref<GameObject> Notif;
    /// It stays while the video timer unlocks the mode: the timer page's own button.
    bool UseWithInfiniteRV = false;

    /// True at the start of every run: the first showing in a run does not count up.
    static inline bool _firstSession = true;
    static inline const RunState::Reset runScoped_ = RunState::Keep(_firstSession);

    void OnClicked();
    void DoBump();

    static constexpr float kBeforeCountSeconds = 1;
    static constexpr char kClickedEvent[] = "CalmoraClicked";

protected:
    void Start() override;

private:
    Sequence AnimCount(int paint, int shown);
    void ShowPaint(int paint);
};

}  // namespace game
