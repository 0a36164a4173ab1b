/*
 * Listens to the animator on its own object and, when the clip named by ChestVisual::kOpen ends,
 * passes that on to the chest; other clips are ignored.
 */
#include "game/meta/ChestAnimationTrigger.h"

#include "engine/render/Animator.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestVisual.h"

namespace game {

void ChestAnimationTrigger::Awake() {
    auto* animator = gameObject()->GetComponent<Animator>();
    if (!animator) return;
    animator->onClipEnded.Add(this, [this](const std::string& clip) {
        if (clip == ChestVisual::kOpen) ChestOpened();
    });
}

void ChestAnimationTrigger::ChestOpened() {
    if (chest) chest->ChestOpened();
}

}  // namespace game
