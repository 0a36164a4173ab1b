#pragma once

#include "game/Prelude.h"

namespace game {

/// The overlay that shows, for a few seconds after each key gained, how many keys are held.
class KeyCanvas : public Component {
public:
    static constexpr float kShownSeconds = 3;

    /// One pair per key slot: the empty picture and the filled one.
    std::vector<Ref<GameObject>> disabledKeys;
    std::vector<Ref<GameObject>> enableKeys;
    Ref<GameObject> root;

    void OnKeyCollected();
    /// Shows the overlay and hides it `delay` seconds after the last call.
    void DelayedHideRoot(float delay);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Sequence HideRootAfter(float delay);

    SequenceHandle _cancellationTokenSource;
};

}  // namespace game
