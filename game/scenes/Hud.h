#pragma once

#include "game/screens/UIManager.h"

namespace game {

class LevelManager;

// Each lays out one part of a play scene's UI on the controller's canvas and hands it its widgets.

void AddStartPanel(UIManager& ui);
void AddInGamePanel(UIManager& ui);
/// Into the in-game panel: the combo count and its word, the fever letters and the swipe mode's effect.
void AddCombo(UIManager& ui);
/// Into the in-game panel, with a picture for every colour that the boards of `levels` can show; also the
/// offer of a booster when the moves run short.
void AddBoosterPanel(UIManager& ui, const LevelManager& levels);
/// After the in-game panel, which it opens from.
void AddSettingsDrawer(UIManager& ui);
void AddCounters(UIManager& ui);
/// Over the end screens, which show what a loss or a restart cost.
void AddLives(UIManager& ui);
void AddWinScreen(UIManager& ui);
void AddGameOverScreen(UIManager& ui);
void AddPopups(UIManager& ui);
/// The older level map, hidden; only the controller's map set-up shows it.
void AddOlderMapMenu(UIManager& ui);

}  // namespace game
