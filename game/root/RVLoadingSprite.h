#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Spins a loading picture on a video button until a video is ready.
class RVLoadingSprite : public Component {
public:
    Sprite LoadingSprite;
    /// These two default to the components of this object.
    Ref<Image> DefaultImage;
    Ref<Button> RVButton;
    /// Whether the button ignores taps meanwhile.
    bool HandleInteractivity = false;

protected:
    void Awake() override;
    void OnEnable() override { Check(); }
    void OnDisable() override { StopWaiting(); }

private:
    struct Look {
        Sprite sprite;
        Color color;
    };

    void Check();
    void TestAvailability();
    void ShowReady();
    void StopWaiting();
    void SetInteractable(bool interactable);

    Tween _currentTween;
    std::optional<Look> _defaultLook;
    std::optional<SubscriptionId> _subscription;
};

}  // namespace game
