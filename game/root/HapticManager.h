#pragma once

#include "game/Prelude.h"

namespace game {

enum class HapticForce { Selection, Success, Warning, Failure, Light, Medium, Heavy };

/// Vibrations, on the root's object. One asked for too soon after the last is dropped.
class HapticManager : public Component {
public:
    static inline Ref<HapticManager> instance;

    bool hapticActived = false;

    void Init();
    void Haptic(HapticForce force);
    /// `Haptic` on the scene's manager, if it has one.
    static void Play(HapticForce force);

protected:
    void Update() override;

private:
    float vibrationTimer = 0;
};

}  // namespace game
