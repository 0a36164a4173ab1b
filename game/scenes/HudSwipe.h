#pragma once

#include "game/modes/UIManagerSwipe.h"

namespace game {

// The parts of the swipe mode's UI that differ from the main HUD's, each laid out on the main part it
// changes. `colors` are the board's, by `CubeType`.

/// An empty start panel: a mission starts with its first swipe.
void AddSwipeStartPanel(UIManagerSwipe& ui);
/// The goals panel and the banner of a new mission in place of the level's title and progress.
void AddSwipeInGamePanel(UIManagerSwipe& ui, const std::vector<Color>& colors);
void AddSwipeWinScreen(UIManagerSwipe& ui);
void AddSwipeGameOverScreen(UIManagerSwipe& ui);

}  // namespace game
