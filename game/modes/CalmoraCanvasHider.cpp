/*
 * Follows the manager's start and end events, fading its canvas group out and back in; without a
 * manager or a group it does nothing.
 */
#include "game/modes/CalmoraCanvasHider.h"

#include "engine/tween/VisualTweens.h"
#include "game/modes/CalmoraManager.h"

namespace game {

void CalmoraCanvasHider::Awake() {
    _group = gameObject()->GetComponent<CanvasGroup>();
    CalmoraManager* manager = CalmoraManager::Instance();
    if (!manager || !_group) return;
    manager->OnCalmoraStart.Add(this, [this] { FadeTo(false); });
    manager->OnCalmoraEnded.Add(this, [this] { FadeTo(true); });
}

void CalmoraCanvasHider::FadeTo(bool shown) {
    // Stopped first, or two fades would pull at one alpha when the screen closes quickly.
    _currentTween.Kill();
    _currentTween = TweenAlpha(_group.get(), shown ? 1.0f : 0.0f, kFadeSeconds);
    _group->interactable = _group->blocksRaycasts = shown;
}

}  // namespace game
