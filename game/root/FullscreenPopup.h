#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The base of the popups whose panel scales in and out over a backdrop.
class FullscreenPopup : public Component {
public:
    Ref<Image> background;
    Ref<RectTransform> popup;
    // These three may be unset.
    Ref<Text> text;
    Ref<RectTransform> iconLoading;
    /// Appears a while after the panel.
    Ref<RectTransform> laterElement;

    float backAlpha = 0;

    virtual void Init();
    /// An empty `message` keeps the authored text; with `isKey` it is a translation key.
    virtual void Show(const std::string& message, bool isKey);
    virtual void Hide(bool anim);
    void HideInstant();
    void UpdateText(const std::string& message);

private:
    Sequence AnimShow();
    Sequence AnimHide();
    /// Showing and hiding cancel each other.
    void Animate(Sequence animation);
    void SpinLoadingIcon();

    SequenceHandle animation_;
    Tween panelTween_;
};

}  // namespace game
