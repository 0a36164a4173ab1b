#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// A switch of the settings page: a body whose background and icon say on or off, and a knob that sits at
/// one end or the other.
class ToggleButton : public Component {
public:
    /// Punched on a change.
    Ref<RectTransform> toggle;
    Ref<Image> backgroundYes, backgroundNo;
    Ref<Image> iconYes, iconNo;
    Ref<Image> knob;
    /// Marks where the knob sits while on; its authored place is where it sits while off.
    Ref<RectTransform> baseButtonPosYes;
    bool isOn = false;
    Vec3 buttonPosNo{0};
    Vec3 buttonPosYes{0};

    /// Takes the knob's two places from the layout.
    void Init();
    void SetOn();
    void SetOff();
    void SetOnInstant();
    void SetOffInstant();

    /// Shared by every switch, so that a change on one finishes a punch still running on another.
    static constexpr char kTweenId[] = "TweenToggleSettings";

private:
    void Show(bool on, bool punch);
};

}  // namespace game
