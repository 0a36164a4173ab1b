#pragma once

#include "game/meta/LifeCountdownButton.h"
#include "game/meta/LivesMenuUI.h"
#include "game/meta/NewLifeRWPopup.h"

namespace game {

// The lives widgets, as the play scene and the menu lay them out.

/// A frame with a heart and the count at `place`, pinned to `at` of `parent`. With `onPlus` it has a
/// button that offers a life.
LivesMenuUI* AddLivesCounter(Transform* parent, Vec2 place, Vec2 at, Action onPlus);

/// The popup that offers a life for a video, and the one that says a life was gained, over `parent`.
NewLifeRWPopup* AddMoreLivesPopup(Transform* parent);

/// The play button "PlayButton", and in its place, with no life left, the video button "PlayVideo".
LifeCountdownButton* AddLifeCountdownButton(Transform* parent, Vec2 place, Vec2 size, Action play);

}  // namespace game
