#pragma once

#include "engine/ui/RectTransform.h"
#include "game/meta/OldGenericRewardAnimator.h"

namespace game {

// The meta economy's pieces that more than one scene lays out.

/// Over everything else on `canvas`: add it last. Rewards fly to `destination` unless told otherwise.
OldGenericRewardAnimator* AddRewardAnimator(Transform* canvas, RectTransform* destination);

}  // namespace game
