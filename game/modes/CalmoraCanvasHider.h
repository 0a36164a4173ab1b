#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

/// On a menu canvas that gives way to the paint scene: it fades out while the paint screen is open.
class CalmoraCanvasHider : public Component {
public:
    static constexpr float kFadeSeconds = 0.4f;

protected:
    void Awake() override;

private:
    void FadeTo(bool shown);

    Ref<CanvasGroup> _group;
    Tween _currentTween;
};

}  // namespace game
