/*
 * Plays haptic presets at a limited rate. Init claims the shared instance and reads the player's
 * setting, Haptic starts a cooldown with each vibration, and Update runs it down.
 */
#include "game/root/HapticManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "game/root/PrefKeys.h"

namespace game {
namespace {

constexpr float kCooldownSeconds = 0.1f;

/// By `HapticForce`.
constexpr HapticPreset kPresets[] = {
    HapticPreset::Selection,   HapticPreset::Success,      HapticPreset::Warning,    HapticPreset::Failure,
    HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::HeavyImpact};

}  // namespace

void HapticManager::Init() {
    if (instance && instance != this) return Destroy(gameObject());
    instance = this;
    hapticActived = Prefs::GetInt(keys::kHasHaptic) != 0;
}

void HapticManager::Haptic(HapticForce force) {
    // The tolerance keeps a rounding remainder in the timer from blocking one more frame.
    if (!hapticActived || vibrationTimer > kTimeTolerance) return;
    // The enum's value is the index, so kPresets must keep the order of HapticForce.
    Platform::Current().haptics.Play(kPresets[static_cast<int>(force)]);
    vibrationTimer = kCooldownSeconds;
}

void HapticManager::Play(HapticForce force) {
    if (instance) instance->Haptic(force);
}

void HapticManager::Update() {
    if (vibrationTimer > 0) vibrationTimer -= Time::deltaTime();
}

}  // namespace game
