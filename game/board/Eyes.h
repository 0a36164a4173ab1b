#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Makes a skin's eyes blink now and then.
class Eyes : public Component {
public:
    /// The chance of a blink in each frame, from 0 to 1.
    float percentageBlink = 0;
    Ref<Transform> eyesTransform;
    float blinkTime = 0;

protected:
    void Update() override;
};

/// Keeps a skin's small parts out of the shadow pass.
class EyesOptimization : public Component {
public:
    std::vector<Ref<MeshRenderer>> m_MeshRenderers;

protected:
    void Awake() override;
};

}  // namespace game
