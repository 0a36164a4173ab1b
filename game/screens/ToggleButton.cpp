/*
 * Shows a two-state switch by enabling one background and icon pair and moving the knob. Init must
 * come first: it reads the knob's two places, then switches off.
 */
#include "game/screens/ToggleButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;

}  // namespace

void ToggleButton::Init() {
    // Read before anything moves the knob; a second Init while on would take the on place for the
    // off one.
    buttonPosNo = knob->transform()->localPosition();
    buttonPosYes = baseButtonPosYes->localPosition();
    SetOffInstant();
}

void ToggleButton::SetOn() {
    Show(true, true);
}

void ToggleButton::SetOff() {
    Show(false, true);
}

void ToggleButton::SetOnInstant() {
    Show(true, false);
}

void ToggleButton::SetOffInstant() {
    Show(false, false);
}

void ToggleButton::Show(bool on, bool punch) {
    isOn = on;
    Tweens::Kill(kTweenId, true);
    backgroundYes->SetEnabled(on);
    iconYes->SetEnabled(on);
    backgroundNo->SetEnabled(!on);
    iconNo->SetEnabled(!on);
    knob->transform()->SetLocalPosition(on ? buttonPosYes : buttonPosNo);
    if (punch) TweenPunchScale(toggle, Vec3(kPunch), kPunchSeconds, 1, 1).SetId(kTweenId);
}

}  // namespace game
