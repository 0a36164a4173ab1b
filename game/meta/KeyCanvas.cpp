/*
 * Shows the keys held whenever the manager reports a gain, then hides itself again. Awake
 * subscribes, OnKeyCollected sets each slot's pictures from the manager's count, and
 * DelayedHideRoot restarts the single hide timer.
 */
#include "game/meta/KeyCanvas.h"

#include "engine/tween/TransformTweens.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/root/U.h"

namespace game {

void KeyCanvas::Awake() {
    SetActive(root, false);
    if (ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance())
        keys->onKeyCollected.Add(this, [this] { OnKeyCollected(); });
}

void KeyCanvas::OnDestroy() {
    // A pending hide must not touch the overlay once this component is gone.
    _cancellationTokenSource.Stop();
}

void KeyCanvas::OnKeyCollected() {
    const ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance();
    const int held = keys ? keys->KeysCount() : 0;
    for (int slot = 0; slot < std::ssize(disabledKeys); ++slot) {
        // With 2 keys held and three slots, slots 0 and 1 show the filled picture and slot 2 the
        // empty one.
        SetActive(disabledKeys[slot], slot >= held);
        if (slot < std::ssize(enableKeys)) SetActive(enableKeys[slot], slot < held);
    }
    DelayedHideRoot(kShownSeconds);
    // The key just gained springs into its slot.
    const int newest = std::min<int>(held, enableKeys.size()) - 1;
    // With three slots, 5 keys held still give slot 2, and none held gives -1, for which nothing
    // springs.
    if (newest >= 0 && enableKeys[newest]) {
        Transform* key = enableKeys[newest]->transform();
        key->localScale = Vec3(1);
        TweenPunchScale(key, Vec3(0.5f), 0.45f, 6, 0.6f);
    }
}

void KeyCanvas::DelayedHideRoot(float delay) {
    SetActive(root, true);
    // An earlier hide would cut this showing short.
    _cancellationTokenSource.Stop();
    _cancellationTokenSource = StartSequence(HideRootAfter(delay));
}

Sequence KeyCanvas::HideRootAfter(float delay) {
    co_await Wait(delay);
    SetActive(root, false);
}

}  // namespace game
