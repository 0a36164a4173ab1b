#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/modes/Calmora3DElement.h"

namespace game {

/// The root of the paint mode's 3D scene: its elements, and the camera and light that frame them.
class Calmora3DHandler : public Component {
public:
    /// In unlock order.
    std::vector<Ref<Calmora3DElement>> Elements;
    Ref<Camera> CameraSetup;
    Ref<Light> LightSetup;

    /// The one of the scene: the one set up last, else the first found.
    static Calmora3DHandler* Instance();

    /// Keeps the reference camera and light, whose settings the scene's own take, and switches them off.
    void Init(Camera* camera, Light* light);
    /// Some locked element costs no more than the paint owned.
    bool CanUnlock() const;
    int UnlockedElements() const;
    /// By the availability rule, in the order of `Elements`.
    std::vector<bool> Availability() const;

private:
    static inline Ref<Calmora3DHandler> _instance;
};

}  // namespace game
