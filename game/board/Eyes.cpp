/*
 * Blinks a skin's eyes at random by flattening their z scale and back, and takes the eye meshes
 * out of the shadows.
 */
#include "game/board/Eyes.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/LevelGroundGenerator.h"

namespace game {

void Eyes::Update() {
    if (Random::value() >= percentageBlink) return;
    // A blink still running must end before the scale is read, or a half-closed scale would become
    // the open one.
    Tweens::KillOn(eyesTransform, true);
    TweenScale(eyesTransform, eyesTransform->localScale * Vec3(1, 1, 0), blinkTime)
        .SetLoops(2, LoopType::Yoyo);
}

void EyesOptimization::Awake() {
    if (!LevelGroundGenerator::s_IsSkinOpti) return;
    for (MeshRenderer* renderer : m_MeshRenderers) renderer->castShadows = false;
}

}  // namespace game
