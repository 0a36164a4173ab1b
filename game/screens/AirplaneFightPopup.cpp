/*
 * Shows or hides the offline notice by network checks that hang on one optional due time, where
 * empty means that no check is planned. Update runs a check once it is due, and EndCheck turns the
 * result into hiding or showing. Showing clears the due time and hiding sets it anew.
 */
#include "game/screens/AirplaneFightPopup.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr char kNeedNetworkCheck[] = "NeedNetworkCheck";

}  // namespace

void AirplaneFightPopup::Awake() {
    Prefs::GetInt(kNeedNetworkCheck) != 0 ? ShowPopup() : HidePopup();
}

void AirplaneFightPopup::Start() {
    // Runs after Awake, so checks are planned even when Awake showed the popup and thereby stopped
    // them.
    ListenToNetwork(true);
}

void AirplaneFightPopup::Update() {
    if (!nextCheckAt_ || Time::time() < *nextCheckAt_) return;
    nextCheckAt_ = *nextCheckAt_ + kCheckEverySeconds;
    CheckNetworkConnection();
}

void AirplaneFightPopup::ShowPopup() {
    popup->gameObject()->SetActive(true);
    loadingVisual->SetEnabled(false);
    ListenToNetwork(false);
}

void AirplaneFightPopup::HidePopup() {
    Tweens::Kill(kLoadingTweenId);
    Prefs::SetInt(kNeedNetworkCheck, 0);
    popup->gameObject()->SetActive(false);
    ListenToNetwork(true);
}

void AirplaneFightPopup::ListenToNetwork(bool _IsListening) {
    nextCheckAt_.reset();
    if (_IsListening) nextCheckAt_ = Time::time() + kFirstCheckSeconds;
}

void AirplaneFightPopup::CheckSoon() {
    const double soon = Time::time() + kFirstCheckSeconds;
    // Tapped at 10.0 with a check due at 14, it moves to 11. A second tap at 10.5 would mean 11.5,
    // so 11 stays.
    if (!nextCheckAt_ || *nextCheckAt_ > soon) nextCheckAt_ = soon;
}

void AirplaneFightPopup::CheckNetworkConnection() {
    EndCheck(Platform::Current().device.IsInternetReachable());
}

void AirplaneFightPopup::EndCheck(bool value) {
    buttonText->gameObject()->SetActive(true);
    loadingVisual->SetEnabled(false);
    if (value) return HidePopup();
    loadingVisual->gameObject()->SetActive(false);
    ShowPopup();
}

bool AirplaneFightPopup::IsShown() const {
    return popup->gameObject()->activeInHierarchy();
}

}  // namespace game
